#include "platform/BusyCursor.h"
#include "platform/ModalRun.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

int Shown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

// Held ones nest into one wait cursor, which steps aside while a modal run is open and is gone, all
// of it, when the last one ends.
TEST(BusyCursor, NestsAndStepsAsideForModalRuns) {
    ASSERT_EQ(Shown(), -1);
    {
        const BusyCursor outer;
        EXPECT_EQ(Shown(), int(Qt::WaitCursor));
        {
            const BusyCursor inner;
            EXPECT_EQ(Shown(), int(Qt::WaitCursor));
            const ModalRunScope modal;
            EXPECT_EQ(Shown(), -1);
        }
        EXPECT_EQ(Shown(), int(Qt::WaitCursor));
    }
    EXPECT_EQ(Shown(), -1);
    {
        const ModalRunScope modal;
        const BusyCursor insideModal;
        EXPECT_EQ(Shown(), -1);
    }
    EXPECT_EQ(Shown(), -1);
}

} // namespace
