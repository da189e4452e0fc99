/*
 * Creates the three report objects, passing owner to each constructor, and stores them in the
 * pointers of the same names.
 */
#include "calc/ReportForms.h"

#include "calc/TQRenergiankulutus.h"
#include "calc/TQRkeskiarvoU.h"
#include "calc/TQRprojektitiedot.h"

void CreateReportForms(QObject* owner) {
    QRenergiankulutus = new TQRenergiankulutus(owner);
    QRkeskiarvoU = new TQRkeskiarvoU(owner);
    QRprojektitiedot = new TQRprojektitiedot(owner);
}
