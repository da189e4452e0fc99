#include "calc/TQRprojektitiedot.h"

#include "calc/ReportDocument.h"
#include "data/KaikkiData.h"

QPointer<TQRprojektitiedot> QRprojektitiedot;

TQRprojektitiedot::TQRprojektitiedot(QObject* owner) : TextPictureReport(owner, 59.3, 68.0) {
    // The project picture is mostly a photograph: a PDF keeps it as JPEG.
    QRImage1.lossless = false;
}

void TQRprojektitiedot::Valmistele(std::pair<QTextEdit*, QTextEdit*> tekstit, const QImage* kuva,
                                   KaikkiData* data) {
    prepare(tekstit, kuva, {}, data);
    // The report's subject is the window's caption.
    documentPath = ReportDocumentPath(
        data, data && data->texts ? QString::fromStdString(data->texts->HaeTeksti(241, 1)) : QString());
}
