#include "platform/MessageBox.h"

#include "platform/ModalRun.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <algorithm>

namespace {

MessageBoxScript& Script() {
    static MessageBoxScript script;
    return script;
}

QMessageBox::Icon IconOf(int flags) {
    switch (flags & 0xF0) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(int flags) {
    switch (flags & 0x0F) {
    case 3:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case 4:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// Room for the caption as a window manager draws it: in a bold title font, beside the window's icon
// and the title bar's three buttons. Qt sizes a box by its text and leaves too little room for a
// caption longer than it. The platform names the title font in two places; the wider answer is
// taken, and a quarter more, for a window manager whose own font is larger still.
constexpr int kTitleBarSquares = 6;

int CaptionWidth(const QString& caption) {
    int width = 0;
    for (QFont title :
         {QApplication::font("QMdiSubWindowTitleBar"), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
        title.setBold(true);
        const QFontMetrics metrics(title);
        // The icon, the buttons and the gaps between them: each about a square of the title's line.
        width =
            std::max(width, metrics.horizontalAdvance(caption) * 5 / 4 + kTitleBarSquares * metrics.height());
    }
    return width;
}

int AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::No:
        return AnswerNo;
    case QMessageBox::Cancel:
        return AnswerCancel;
    default:
        return AnswerOk;
    }
}

} // namespace

MessageBoxScript SetMessageBoxScript(MessageBoxScript script) {
    std::swap(Script(), script);
    return script;
}

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, int flags) {
    const ModalRunScope scope;
    // A box never stands empty: a text that came out empty gives way to the caption.
    const QString shown = text.isEmpty() ? caption : text;
    if (Script())
        return Script()({shown, caption, flags, owner});
    QMessageBox box(IconOf(flags), caption, shown, ButtonsOf(flags), owner);
    // Texts carry names and paths the user typed: "<b>" in a path is not markup.
    box.setTextFormat(Qt::PlainText);
    // The box takes the width of its widest row, so a row as wide as the caption widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(CaptionWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // A closed box (Escape or the close button) answers as its safest button does.
    if ((flags & 0x0F) == 3)
        box.setEscapeButton(QMessageBox::Cancel);
    else if ((flags & 0x0F) == 4)
        box.setEscapeButton(QMessageBox::No);
    return AnswerOf(box.exec());
}
