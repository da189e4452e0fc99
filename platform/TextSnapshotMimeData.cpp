/*
 * Clipboard data that copies a whole QTextDocument into a fragment when it is constructed, so
 * later edits of the document leave it unchanged. The fragment is turned into HTML or plain text
 * only inside retrieveData, for whichever of the two is asked; any other type goes to QMimeData's
 * default.
 */
#include "platform/TextSnapshotMimeData.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString kHtml = QStringLiteral("text/html");
const QString kPlain = QStringLiteral("text/plain");

QTextDocumentFragment Whole(const QTextDocument& document) {
    // QTextCursor needs a non-const document, but this cursor only selects and reads.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.select(QTextCursor::Document);
    return cursor.selection();
}

} // namespace

TextSnapshotMimeData::TextSnapshotMimeData(const QTextDocument& document) : snapshot(Whole(document)) {}

QStringList TextSnapshotMimeData::formats() const {
    return {kHtml, kPlain};
}

QVariant TextSnapshotMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType == kHtml)
        return snapshot.toHtml();
    if (mimeType == kPlain)
        return snapshot.toPlainText();
    return QMimeData::retrieveData(mimeType, type);
}
