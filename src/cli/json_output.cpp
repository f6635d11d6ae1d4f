/*
 * Prints a command's JSON object on the stream, indented.
 */
#include "cli/json_output.h"

#include <QJsonDocument>

void WriteJson(QTextStream& out, const QJsonObject& json) {
    out << QJsonDocument(json).toJson(QJsonDocument::Indented);
}
