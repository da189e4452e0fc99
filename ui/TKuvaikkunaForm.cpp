/*
 * Keeps the project's two free texts and its single picture in a tabbed window. Every edit of
 * either text is converted and stored in the project. Adding, changing or removing the picture
 * updates the stored path, and a change that differs from what was stored emits projectChanged.
 * pictureCount, picture and naturalSize form the picture state that enableButtons, placePicture
 * and showFileName read, and Paivita reloads all of it from the project. Closing only minimises
 * the window unless VapautaSuljettaessa is set, and the menu action prints the texts and the
 * picture through QRprojektitiedot.
 */
#include "ui/TKuvaikkunaForm.h"

#include "calc/TQRprojektitiedot.h"
#include "data/KaikkiData.h"
#include "data/TextUtil.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/TabColumns.h"
#include "ui/EditorWidgets.h"
#include "ui/FolderPaths.h"
#include "ui/PictureArea.h"
#include "ui/UiText.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// pictureCount never goes above this, so the add button is enabled only while no picture is held.
constexpr int kMostPictures = 1;
// A picture smaller than this in either direction stays where it was put when the panel resizes.
constexpr int kLeastRefitted = 11;
// The area the picture is printed in, pixels.
constexpr int kPrintWidth = 600;
constexpr int kPrintHeight = 400;

// The edit's text with its lines joined by line feeds; unlike toPlainText, no-break spaces stay.
QString PlainText(const QTextEdit* edit) {
    QString text = edit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return text;
}

// The picture as printed: its own size centred in a 600 pixel wide strip no higher than it, or
// shrunk into 600 x 400; one bit per pixel for black-and-white printing.
QImage PrintedPicture(const QImage& picture, bool blackAndWhite) {
    const int width = picture.width();
    const int height = picture.height();
    // For example, 300 x 200 gives scale 2, so the picture keeps its size in a 600 x 200 strip at
    // x 150. 1200 x 400 gives scale 0.5, so it is drawn at 600 x 200 at the top left of a 600 x
    // 400 image.
    const double scale = std::min(double(kPrintWidth) / width, double(kPrintHeight) / height);
    QImage printed(kPrintWidth, scale >= 1.0 ? height : kPrintHeight, QImage::Format_RGB16);
    printed.fill(Qt::white);
    {
        QPainter painter(&printed);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (scale >= 1.0)
            painter.drawImage(QPoint((kPrintWidth - width) / 2, 0), picture);
        else
            painter.drawImage(QRect(0, 0, int(width * scale), int(height * scale)), picture);
    }
    if (blackAndWhite)
        return printed.convertToFormat(QImage::Format_Mono, Qt::MonoOnly);
    return printed;
}

} // namespace

TKuvaikkunaForm::TKuvaikkunaForm(QWidget* owner, KaikkiData* data) : QWidget(owner), data(data) {
    setObjectName(QStringLiteral("TKuvaikkunaForm"));
    PageControl1 = NamedChild<QTabWidget>(this, "PageControl1");
    // These tabs are made without a parent; addTab gives them the tab widget as parent.
    TabSheet1 = NamedChild<QWidget>(nullptr, "TabSheet1");
    TabSheet2 = NamedChild<QWidget>(nullptr, "TabSheet2");
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);

    Panel5 = NamedChild<QFrame>(TabSheet1, "Panel5");
    Label1 = NamedChild<QLabel>(Panel5, "Label1");
    RichEdit1 = NamedChild<QTextEdit>(TabSheet1, "RichEdit1");
    Panel7 = NamedChild<QFrame>(TabSheet1, "Panel7");
    Label2 = NamedChild<QLabel>(Panel7, "Label2");
    RichEdit2 = NamedChild<QTextEdit>(TabSheet1, "RichEdit2");
    (new QHBoxLayout(Panel5))->addWidget(Label1);
    (new QHBoxLayout(Panel7))->addWidget(Label2);
    QFont headerFont(QStringLiteral("Sans Serif"));
    headerFont.setStyleHint(QFont::SansSerif);
    headerFont.setPixelSize(16);
    headerFont.setBold(true);
    RichEdit1->setFont(headerFont);
    // The header edit has a fixed height, and RichEdit2 alone takes the spare height through its
    // stretch of 1 below.
    RichEdit1->setFixedHeight(88);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QTextEdit* edit : {RichEdit1, RichEdit2}) {
        // Formatting is not kept with the project, so none is taken in.
        edit->setAcceptRichText(false);
        // Tab types a tab character, which the tab stops set in fillText lay out.
        edit->setTabChangesFocus(false);
    }
    auto* texts = new QVBoxLayout(TabSheet1);
    texts->addWidget(Panel5);
    texts->addWidget(RichEdit1);
    texts->addWidget(Panel7);
    texts->addWidget(RichEdit2, 1);

    Panel1 = NamedChild<QFrame>(TabSheet2, "Panel1");
    BTNlisaakuva = NamedChild<QPushButton>(Panel1, "BTNlisaakuva");
    BTNvaihdakuva = NamedChild<QPushButton>(Panel1, "BTNvaihdakuva");
    BTNpoistakuva = NamedChild<QPushButton>(Panel1, "BTNpoistakuva");
    auto* buttons = new QHBoxLayout(Panel1);
    for (QPushButton* button : {BTNlisaakuva, BTNvaihdakuva, BTNpoistakuva})
        buttons->addWidget(button);
    buttons->addStretch();
    Panel2 = NamedChild<QFrame>(TabSheet2, "Panel2");
    Panel2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel2->setAutoFillBackground(true);
    QPalette white = Panel2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel2->setPalette(white);
    Image1 = NamedChild<QLabel>(Panel2, "Image1");
    Image1->setScaledContents(true);
    Panel3 = NamedChild<QFrame>(TabSheet2, "Panel3");
    Ltiedostonimi = NamedChild<QLabel>(Panel3, "Ltiedostonimi");
    QFont bold = Ltiedostonimi->font();
    bold.setBold(true);
    Ltiedostonimi->setFont(bold);
    (new QHBoxLayout(Panel3))->addWidget(Ltiedostonimi);
    Panel4 = NamedChild<QFrame>(TabSheet2, "Panel4");
    Image2 = NamedChild<QLabel>(TabSheet2, "Image2");
    // Image2 is never shown; it only holds the placeholder that showPlaceholder copies, so it must
    // be set before showPlaceholder is first called.
    Image2->setPixmap(PlaceholderPicture());
    Image2->hide();
    auto* middle = new QHBoxLayout;
    middle->addWidget(Panel2, 1);
    middle->addWidget(Panel4);
    auto* picturePage = new QVBoxLayout(TabSheet2);
    picturePage->addWidget(Panel1);
    picturePage->addLayout(middle, 1);
    picturePage->addWidget(Panel3);
    PageControl1->setCurrentWidget(TabSheet2);
    // Resizes of the picture panel reach eventFilter, which refits the picture.
    Panel2->installEventFilter(this);

    Kohteenkuva1 = NamedChild<QMenu>(this, "Kohteenkuva1");
    Tulostaprojektitiedot1 = Kohteenkuva1->addAction(QString());
    Tulostaprojektitiedot1->setObjectName(QStringLiteral("Tulostaprojektitiedot1"));

    showPlaceholder();
    enableButtons();
    // The texts are filled before the text signals are connected, and fillText also blocks them,
    // so loading a text never counts as a change.
    fillText(RichEdit1, data->headerText);
    fillText(RichEdit2, data->additionalText);

    // The texts go into the project at every change, not only when an edit is left.
    connect(RichEdit1, &QTextEdit::textChanged, this, &TKuvaikkunaForm::RichEdit1Exit);
    connect(RichEdit2, &QTextEdit::textChanged, this, &TKuvaikkunaForm::RichEdit2Exit);
    connect(BTNlisaakuva, &QPushButton::clicked, this, &TKuvaikkunaForm::BTNlisaakuvaClick);
    connect(BTNvaihdakuva, &QPushButton::clicked, this, &TKuvaikkunaForm::BTNvaihdakuvaClick);
    connect(BTNpoistakuva, &QPushButton::clicked, this, &TKuvaikkunaForm::BTNpoistakuvaClick);
    connect(Tulostaprojektitiedot1, &QAction::triggered, this, &TKuvaikkunaForm::Tulostaprojektitiedot1Click);
    // The texts are in place before the window is first sized, so its size and its least size
    // leave room for them.
    AsetaTekstit();
}

void TKuvaikkunaForm::AsetaTekstit() {
    const KieliSanasto& texts = *data->texts;
    setWindowTitle(UiText(texts, 241, 1));
    Kohteenkuva1->setTitle(UiText(texts, 121, 1));
    Tulostaprojektitiedot1->setText(UiText(texts, 121, 2));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet1), UiText(texts, 241, 2));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet2), UiText(texts, 241, 3));
    Label1->setText(UiText(texts, 241, 4));
    Label2->setText(UiText(texts, 241, 5));
    BTNlisaakuva->setText(UiText(texts, 241, 6));
    BTNvaihdakuva->setText(UiText(texts, 241, 7));
    BTNpoistakuva->setText(UiText(texts, 241, 8));
}

void TKuvaikkunaForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show: a minimised window shown again keeps what it shows.
    if (!shown) {
        shown = true;
        FormShow();
    }
}

void TKuvaikkunaForm::FormShow() {
    AsetaTekstit();
    Panel4->hide();
    showFileName();
    // When the MDI window stops being active, both texts are stored again; the shown flag makes
    // this connection only once.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    if (before.testFlag(Qt::WindowActive) && !now.testFlag(Qt::WindowActive))
                        FormDeactivate();
                });
}

void TKuvaikkunaForm::closeEvent(QCloseEvent* event) {
    FormClose(event);
}

void TKuvaikkunaForm::FormClose(QCloseEvent* event) {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Without VapautaSuljettaessa, closing only minimises the frame, or the widget itself outside
    // an MDI area, and the window keeps its state.
    if (!VapautaSuljettaessa) {
        event->ignore();
        (frame ? static_cast<QWidget*>(frame) : this)->showMinimized();
        return;
    }
    event->accept();
    // Both the widget and its MDI frame are deleted once closed.
    setAttribute(Qt::WA_DeleteOnClose);
    if (frame)
        frame->setAttribute(Qt::WA_DeleteOnClose);
}

void TKuvaikkunaForm::FormDeactivate() {
    RichEdit1Exit();
    RichEdit2Exit();
}

void TKuvaikkunaForm::RichEdit1Exit() {
    keepText(RichEdit1, data->headerText);
}

void TKuvaikkunaForm::RichEdit2Exit() {
    keepText(RichEdit2, data->additionalText);
}

void TKuvaikkunaForm::keepText(const QTextEdit* edit, std::string& text) {
    // KeptText turns the typed text into the form kept in the project. An equal result emits
    // nothing, so the call on every keystroke flags only real changes.
    std::string typed = KeptText(PlainText(edit).toStdString());
    if (typed == text)
        return;
    text = std::move(typed);
    emit projectChanged();
}

void TKuvaikkunaForm::fillText(QTextEdit* edit, const std::string& text) {
    const QSignalBlocker quiet(edit);
    edit->setPlainText(QString::fromUtf8(ShownText(text)));
    SetTabStops(*edit, TQRprojektitiedot::kProjectTextStops);
    // The undo history is cleared, so the loaded text cannot be undone away.
    edit->document()->clearUndoRedoStacks();
}

void TKuvaikkunaForm::Paivita() {
    fillText(RichEdit1, data->headerText);
    fillText(RichEdit2, data->additionalText);
    const QString path = QString::fromStdString(data->picturePath);
    // A path shorter than four characters, such as the "?" that PoistaKuva stores, means no
    // picture.
    if (path.size() >= 4) {
        if (QFileInfo(path).isFile()) {
            // An already counted picture is replaced with mode 2, so the count stays at one.
            LueKuva(pictureCount == 0 ? 1 : 2, path);
        } else {
            // The project keeps naming the file: it may come back, and saving must not lose it.
            ShowStatusMessage(UiText(*data->texts, 33, 10, path));
            pictureCount = 0;
            showPlaceholder();
            enableButtons();
        }
    } else if (pictureCount > 0) {
        // The project names no picture but one is held, so it is removed; that stores "?" and
        // emits projectChanged if the path was something else.
        PoistaKuva();
    }
    showFileName();
}

void TKuvaikkunaForm::LueKuva(int mode, const QString& name) {
    QString path = name;
    // With no name, the user is asked. The dialog starts in the project file's folder when the
    // project name has at least four characters, and otherwise in the program folder.
    if (name.isEmpty()) {
        const std::string& projectName = data->projectFile->nimi();
        const QString folder = CharCount(projectName) >= 4
                                   ? QFileInfo(QString::fromStdString(projectName)).absolutePath()
                                   : ProgramFolder(*data);
        path = RunFileDialog(this, {FileDialogKind::Picture, UiText(*data->texts, 33, 30),
                                    UiText(*data->texts, 33, 31), folder, QString()});
        if (path.isEmpty())
            return;
        // A path containing a semicolon is refused with a message.
        if (path.contains(u';')) {
            ShowMessageBox(this, UiText(*data->texts, 33, 9), UiText(*data->texts, 21, 2), 64);
            return;
        }
    } else if (name.size() < 4 || !QFileInfo(name).isFile()) {
        return;
    }
    showPicture(path);
    const std::string stored = path.toStdString();
    if (data->picturePath != stored) {
        data->picturePath = stored;
        emit projectChanged();
    }
    // Mode 1 adds a picture; mode 2 replaces the held one and keeps the count.
    if (mode == 1 && pictureCount < kMostPictures)
        ++pictureCount;
    enableButtons();
    showFileName();
}

void TKuvaikkunaForm::PoistaKuva() {
    if (pictureCount < 1)
        return;
    --pictureCount;
    showPlaceholder();
    enableButtons();
    // projectChanged is emitted only when the stored path really changes.
    if (data->picturePath != "?") {
        data->picturePath = "?";
        emit projectChanged();
    }
    showFileName();
}

void TKuvaikkunaForm::showPicture(const QString& path) {
    // A file that cannot be read gives a null pixmap, which leads to a status message and the
    // placeholder.
    picture = LoadPicture(path);
    if (picture.isNull()) {
        ShowStatusMessage(UiText(*data->texts, 33, 10, path));
        showPlaceholder();
        return;
    }
    naturalSize = picture.size();
    Image1->setPixmap(picture);
    placePicture();
}

void TKuvaikkunaForm::showPlaceholder() {
    picture = QPixmap();
    const QPixmap placeholder = Image2->pixmap();
    // The placeholder's size also decides in Panel2Resize whether it is refitted.
    naturalSize = placeholder.size();
    Image1->setPixmap(placeholder);
    placePicture();
}

void TKuvaikkunaForm::placePicture() {
    // A loaded picture is fitted into the panel less its border; the placeholder keeps its own size.
    const QSize shown = picture.isNull() ? naturalSize : ShrunkPicture(Panel2->size(), naturalSize, 2);
    Image1->setGeometry(CentredPicture(Panel2->size(), shown));
}

void TKuvaikkunaForm::enableButtons() {
    // With one picture held, add is disabled and change and remove are enabled; with none, it is
    // the other way round.
    BTNlisaakuva->setEnabled(pictureCount < kMostPictures);
    BTNvaihdakuva->setEnabled(pictureCount > 0);
    BTNpoistakuva->setEnabled(pictureCount > 0);
}

void TKuvaikkunaForm::showFileName() {
    const QString path = QString::fromStdString(data->picturePath);
    // A path of at least four characters is shown after a prefix text; anything shorter shows the
    // no-picture text.
    Ltiedostonimi->setText(path.size() >= 4 ? UiText(*data->texts, 242, 1) + path
                                            : UiText(*data->texts, 242, 2));
}

bool TKuvaikkunaForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel2 && event->type() == QEvent::Resize)
        Panel2Resize();
    // The event is passed on, so Panel2 still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void TKuvaikkunaForm::Panel2Resize() {
    if (naturalSize.width() >= kLeastRefitted && naturalSize.height() >= kLeastRefitted)
        placePicture();
}

void TKuvaikkunaForm::BTNlisaakuvaClick() {
    if (pictureCount < kMostPictures)
        LueKuva(1);
}

void TKuvaikkunaForm::BTNvaihdakuvaClick() {
    // With no picture held, this acts as add.
    LueKuva(pictureCount > 0 ? 2 : 1);
}

void TKuvaikkunaForm::BTNpoistakuvaClick() {
    PoistaKuva();
}

void TKuvaikkunaForm::Tulostaprojektitiedot1Click() {
    // The texts are stored first, just as when the window is left.
    RichEdit1Exit();
    RichEdit2Exit();
    if (!QRprojektitiedot)
        return;
    const QImage printed =
        picture.isNull() ? QImage() : PrintedPicture(picture.toImage(), data->blackAndWhite == 1);
    QRprojektitiedot->Valmistele({RichEdit1, RichEdit2}, printed.isNull() ? nullptr : &printed, data);
    QRprojektitiedot->Preview();
}
