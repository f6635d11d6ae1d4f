#pragma once
// The one JSON writer of kestrane-cli: every command builds a QJsonObject of its result and
// hands it here, so that texts are escaped and numbers spelt one way. Keys come in
// alphabetical order; a number has the shortest spelling that reads back as the same double.
// QtCore only.

#include <QJsonObject>
#include <QTextStream>

void WriteJson(QTextStream& out, const QJsonObject& json);
