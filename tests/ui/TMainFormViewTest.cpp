#include "MainWindowTesting.h"
#include "UiTesting.h"

#include "calc/TEnerKulForm.h"
#include "calc/TIVtulosForm.h"
#include "calc/TYhdKarvoForm.h"
#include "ui/TKuvaikkunaForm.h"
#include "ui/TRakosaForm.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>

namespace {

const QString kProgram = QStringLiteral(QEX_BIN_DIR "/qexenergy");
const QString kModel = QStringLiteral(QEX_BIN_DIR "/detached-house.ene");

class MainWindowView : public testing::Test {
protected:
    std::unique_ptr<TMainForm> Start() {
        auto form = std::make_unique<TMainForm>(kProgram, QStringList{kModel});
        form->resize(1000, 700);
        form->show();
        return form;
    }

    ScriptedBoxes boxes;
    ScriptedDialogs dialogs;
};

// The strip of a child window above its contents, in the area's coordinates.
QRect TitleBar(const QMdiSubWindow* frame) {
    return QRect(frame->geometry().topLeft(), QSize(frame->width(), frame->widget()->y()));
}

TEST_F(MainWindowView, CascadeLeavesEveryTitleBarInSight) {
    auto form = Start();
    const std::pair<void (TMainForm::*)(), QWidget*> windows[] = {
        {&TMainForm::Projektitiedot1Click, form->ProjektiIkkuna},
        {&TMainForm::Energiankulutus1Click, form->EnerKulIkkuna},
        {&TMainForm::YhditettyKarvo1Click, form->YhdKarvoIkkuna},
        {&TMainForm::Ilmanvaihdontiedot1Click, form->IVtulosIkkuna}};
    const QRect area = form->mdiArea->viewport()->rect();
    for (const auto& [bringForward, window] : windows) {
        SCOPED_TRACE(window->metaObject()->className());
        // Brought forward the window is maximised and active, as while the user works in it.
        (form.get()->*bringForward)();
        form->WindowCascade();
        QApplication::processEvents();
        ASSERT_EQ(form->mdiArea->activeSubWindow()->widget(), window);

        const QList<QMdiSubWindow*> stack = form->mdiArea->subWindowList(QMdiArea::StackingOrder);
        ASSERT_EQ(stack.size(), 4);
        EXPECT_EQ(stack.back()->widget(), window);
        for (qsizetype below = 0; below < stack.size(); ++below) {
            const QRect title = TitleBar(stack[below]);
            EXPECT_FALSE(stack[below]->isMaximized());
            EXPECT_GT(title.height(), 0);
            EXPECT_TRUE(area.contains(title.topLeft())) << below;
            EXPECT_LE(title.bottom(), area.bottom()) << below;
            for (qsizetype above = below + 1; above < stack.size(); ++above)
                EXPECT_FALSE(stack[above]->geometry().intersects(title)) << below << " under " << above;
        }
    }
}

// The width a node needs at the least: its indentation, its icon and its whole text.
int NeededWidth(const QTreeWidget& tree, const QTreeWidgetItem& node) {
    int depth = tree.rootIsDecorated() ? 1 : 0;
    for (const QTreeWidgetItem* parent = node.parent(); parent; parent = parent->parent())
        ++depth;
    const int icon = node.icon(0).isNull() ? 0 : tree.style()->pixelMetric(QStyle::PM_SmallIconSize);
    return depth * tree.indentation() + icon + tree.fontMetrics().horizontalAdvance(node.text(0));
}

TEST_F(MainWindowView, TreeNodesShowTheirWholeTexts) {
    auto form = Start();
    // A narrow pane and a name as long as a node holds.
    form->Splitter1->setSizes({120, 880});
    const QString longName(79, 'W');
    form->RakOsat->MuutaKentta(0, 0, longName.toStdString().c_str(), nullptr, nullptr);
    QTreeWidget& tree = *form->HierarkiaPuu;
    for (const int view : {0, 1}) {
        SCOPED_TRACE(view);
        form->AlkioRyhmaCB->setCurrentIndex(view);
        form->AlkioRyhmaCBChange();
        // Closed nodes count once they are opened.
        tree.collapseAll();
        QApplication::processEvents();
        tree.expandAll();
        // The width is set on the next turn of the event loop, the scroll range on the one after.
        QApplication::processEvents();
        QApplication::processEvents();

        int widest = 0;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            widest = std::max(widest, NeededWidth(tree, **it));
            EXPECT_LE(NeededWidth(tree, **it), tree.columnWidth(0)) << (*it)->text(0).toStdString();
        }
        EXPECT_GT(widest, tree.viewport()->width());
        EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);
        EXPECT_GE(tree.horizontalScrollBar()->maximum(), tree.columnWidth(0) - tree.viewport()->width());
    }
    EXPECT_NE(FindItem(&tree, longName), nullptr);
}

TEST_F(MainWindowView, EmptyStatusTipsTakeBackHintsButKeepMessages) {
    auto form = Start();
    // A component whose picture is missing: its editor shows the placeholder with a message.
    const std::string missing = QDir(QDir::tempPath()).filePath("no-such-picture.bmp").toStdString();
    form->RakOsat->MuutaKentta(0, 1, missing.c_str(), nullptr, nullptr);
    std::string name;
    form->RakOsat->HaeKentta(0, 0, &name, nullptr, nullptr);
    form->AlkioRyhmaCB->setCurrentIndex(1);
    form->AlkioRyhmaCBChange();
    Select(*form, QString::fromStdString(name));
    dialogs.Add("TRakosaForm", [](QDialog& dialog) {
        static_cast<TRakosaForm&>(dialog).CANCELnappiClick();
        return dialog.result();
    });
    form->HierarkiaPuuDblClick();
    const QString message = form->StatusLine->currentMessage();
    ASSERT_TRUE(message.contains("no-such-picture.bmp")) << message.toStdString();

    // The mouse leaves the tree for the editor and comes back: the tree's leaving sends an empty tip.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form->HierarkiaPuu, &leave);
    EXPECT_EQ(form->StatusLine->currentMessage(), message);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(form->HierarkiaPuu, &enter);
    EXPECT_EQ(form->StatusLine->currentMessage(), form->HierarkiaPuu->statusTip());
    QApplication::sendEvent(form->HierarkiaPuu, &leave);
    EXPECT_EQ(form->StatusLine->currentMessage(), QString());
}

} // namespace
