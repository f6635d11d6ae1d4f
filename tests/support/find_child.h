#pragma once
// Finds a control by its object name. One that is not there ends the test with its name,
// instead of letting the test run on into a null pointer. For test bodies and the helpers
// they call; a modal answer function runs inside the event loop and checks for itself.

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

template <typename T> T* ChildNamed(const QObject* parent, const QString& name) {
    T* child = parent ? parent->findChild<T*>(name) : nullptr;
    if (!child)
        throw std::runtime_error("no control " + name.toStdString());
    return child;
}
