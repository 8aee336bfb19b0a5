/*
 * Shows the wait cursor for the object's lifetime; copying is deleted so each override push gets
 * exactly one restore.
 */
#pragma once

#include <QCursor>
#include <QGuiApplication>

// The hourglass while a command runs.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
