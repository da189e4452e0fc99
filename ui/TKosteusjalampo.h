#pragma once

#include "ui/NumberFields.h"

#include <QDialog>

#include <string>

class KaikkiData;
class QLabel;
class QLineEdit;
class QPushButton;

// Edits the indoor and outdoor temperature of one examination period. The caller owns the name and
// the numbers (duration, indoor, outdoor); the name and the duration are shown locked. OK hands all
// back and accepts; Cancel writes the cancel marker into the name and rejects.
class TKosteusjalampo : public QDialog {
    Q_OBJECT

public:
    TKosteusjalampo(QWidget* owner, KaikkiData* data, std::string& name, double numbers[3]);

    void FormShow();
    void AsetaTekstit();
    void okBTNClick();
    void PeruutaClick();

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label6;
    QLineEdit* Edit6;
    QLabel* Label3;
    QLineEdit* Edit3;
    QLabel* Label2;
    QLineEdit* Edit2;
    QPushButton* okBTN;
    QPushButton* Peruuta;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string& name;
    double* numbers;
    KaikkiData* data;
    NumberFields fields;
};
