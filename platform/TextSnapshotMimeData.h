#pragma once

#include <QMimeData>
#include <QTextDocumentFragment>

class QTextDocument;

// The whole of a rich text as the clipboard holds it: its HTML and its plain text, each made only
// when a program asks for it, so that copying a long result text costs no more than the snapshot.
class TextSnapshotMimeData : public QMimeData {
public:
    explicit TextSnapshotMimeData(const QTextDocument& document);

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QTextDocumentFragment snapshot;
};
