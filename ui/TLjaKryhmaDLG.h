#pragma once

#include <QDialog>

class KaikkiData;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class SateilyVektori;
class TarkHetVektori;

// Edits temperature group g of the period table: its name, and the indoor and outdoor temperatures
// of its periods, one at a time or from a climate data file. A period change is written at once;
// the name waits for OK. There is no cancel.
class TLjaKryhmaDLG : public QDialog {
    Q_OBJECT

public:
    TLjaKryhmaDLG(QWidget* owner, KaikkiData* data);
    // The radiation table is taken as the callers hand it; the editor does not use it.
    void AsetaData(TarkHetVektori* periods, int group, SateilyVektori* radiation);

    void FormShow();
    void AsetaTekstit();
    void TaytaTaulukko();
    void MuutaLjaKClick();
    void HaeFromDBClick();
    void OKnappiClick();

    QLabel* Label1;
    QLineEdit* RyhmanNimiE;
    QPushButton* OKnappi;
    QTableWidget* LjaKtaulukko;
    QPushButton* LisaaLjaK;
    QPushButton* MuutaLjaK;
    QPushButton* PoistaLjaK;
    QPushButton* HaeFromDB;

protected:
    void showEvent(QShowEvent* event) override;

private:
    KaikkiData* data;
    TarkHetVektori* periods = nullptr;
    int group = 0;
};
