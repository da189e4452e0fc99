#pragma once

#include <QDialog>

class KaikkiData;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class SateilyVektori;
class TarkHetVektori;

// Edits radiation group g: its name, and its rows one at a time or from a radiation data file. A
// row change or an import is written at once; the name waits for OK. There is no cancel.
class TSunRyhmaDLG : public QDialog {
    Q_OBJECT

public:
    TSunRyhmaDLG(QWidget* owner, KaikkiData* data);
    void AsetaData(SateilyVektori* radiation, TarkHetVektori* periods, int group);

    void FormShow();
    void AsetaTekstit();
    void TaytaTaulukko();
    void MuutaClick();
    void HaeFromDBClick();
    void OKnappiClick();

    QLabel* Label1;
    QLineEdit* RyhmanNimiE;
    QPushButton* OKnappi;
    QTableWidget* SUNtaulukko;
    QPushButton* Muuta;
    QPushButton* HaeFromDB;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Where the import dialog starts: the folder of the radiation file read last, if any.
    QString ImportFolder() const;

    KaikkiData* data;
    SateilyVektori* radiation = nullptr;
    TarkHetVektori* periods = nullptr;
    int group = 0;
};
