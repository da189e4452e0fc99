#pragma once

#include "ui/NumberFields.h"

#include <QDialog>

class KaikkiData;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The project's settings, one page at a time: 0 the calculation (a0, tau0, the currency and the two
// b-factor switches), 1 the user interface (the picture storage mode), 2 printing (black and white).
// OK writes the page's values straight into the project.
class TAsetuksetFRM : public QDialog {
    Q_OBJECT

public:
    TAsetuksetFRM(QWidget* owner, KaikkiData* data, int page);

    void AsetaTekstit();
    void FormShow();
    void OKnappiClick();
    void CANCELnappiClick();
    void OHJEnappiClick();

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QComboBox* ComboBox2;
    QLabel* Label3;
    QComboBox* HintaYksikkoCB;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QCheckBox* MustaValkoTulostus;
    QPushButton* OKnappi;
    QPushButton* OHJEnappi;
    QPushButton* CANCELnappi;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool storeCalculation();

    KaikkiData* data;
    int page;
    NumberFields fields;
};
