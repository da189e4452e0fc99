#include "platform/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

int holders = 0;
int suspensions = 0;
bool shown = false;

// Shows the cursor exactly while someone holds it and no modal run is open.
void Follow() {
    const bool wanted = holders > 0 && suspensions == 0 && qGuiApp != nullptr;
    if (wanted == shown)
        return;
    if (wanted)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
    shown = wanted;
}

} // namespace

BusyCursor::BusyCursor() {
    ++holders;
    Follow();
}

BusyCursor::~BusyCursor() {
    --holders;
    Follow();
}

void BusyCursor::Suspend() {
    ++suspensions;
    Follow();
}

void BusyCursor::Resume() {
    --suspensions;
    Follow();
}
