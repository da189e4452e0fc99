#include "calc/TQRprojektitiedot.h"

QPointer<TQRprojektitiedot> QRprojektitiedot;

TQRprojektitiedot::TQRprojektitiedot(QObject* owner) : TextPictureReport(owner, 59.3, 68.0) {
    // The project picture is mostly a photograph: a PDF keeps it as JPEG.
    QRImage1.lossless = false;
}

void TQRprojektitiedot::Valmistele(std::pair<QTextEdit*, QTextEdit*> tekstit, const QImage* kuva,
                                   KaikkiData* data) {
    prepare(tekstit, kuva, data);
}
