/*
 * Energy-result printout on the shared text-and-picture layout, with its logo 46.6 mm from the
 * left and 87 mm wide; Valmistele hands everything to prepare.
 */
#include "calc/TQRenergiankulutus.h"

QPointer<TQRenergiankulutus> QRenergiankulutus;

TQRenergiankulutus::TQRenergiankulutus(QObject* owner) : TextPictureReport(owner, 46.6, 87.0) {
    pictureExport = true;
    QRRichText1.fitWidth = true;
}

void TQRenergiankulutus::Valmistele(std::pair<QTextEdit*, QTextEdit*> tekstit, const QImage& kuva,
                                    KaikkiData* data, const std::vector<int>& katkot) {
    prepare(tekstit, &kuva, katkot, data);
}
