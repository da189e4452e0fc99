#pragma once

#include "ui/NumberFields.h"

#include <QDialog>

#include <array>

class IvVektori;
class KaikkiData;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TarkHetVektori;
class TilaVektori;

// Adds or changes one ventilation or hot-water record: 1 natural ventilation, 2 mechanical
// ventilation, 3 heated domestic water. The int given by address names the row to change (0 or
// more) or minus the kind of a new record; afterwards it holds 1 after OK, 0 otherwise.
class TIvSyotto2 : public QDialog {
    Q_OBJECT

public:
    TIvSyotto2(QWidget* owner, KaikkiData* data, IvVektori* table, int* result, TarkHetVektori* periods,
               TilaVektori* spaces, int presetSpace);

    void FormShow();
    void ComboBox22Change();
    void CheckBox1Click();
    void OKnappiClick();
    void CANCELnappiClick();
    void OHJEnappiClick();
    void AsetaTekstit();

    QTabWidget* PageControl1;
    // Mechanical ventilation.
    QWidget* TabSheet1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QComboBox* ComboBox2;
    QLabel* Label3;
    QLineEdit* Edit3;
    QLabel* Label4;
    QLineEdit* Edit4;
    QLabel* Label5;
    QComboBox* ComboBox5;
    // Natural ventilation.
    QWidget* TabSheet2;
    QLabel* Label11;
    QComboBox* ComboBox11;
    // Heated domestic water.
    QWidget* TabSheet3;
    QLabel* Label6;
    QComboBox* ComboBox31a;
    QComboBox* ComboBox31b;
    QLabel* Label7;
    QComboBox* ComboBox32;
    QLabel* Label8;
    QComboBox* ComboBox33;

    QLabel* Label21;
    QLineEdit* Edit21;
    QLabel* Label22;
    QComboBox* ComboBox22;
    QLabel* Label23;
    QComboBox* ComboBox23;
    QCheckBox* CheckBox1;
    QComboBox* ComboBox24;
    QPushButton* OKnappi;
    QPushButton* CANCELnappi;
    QPushButton* OHJEnappi;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The page of the record's kind and the field the dialog starts at: no page and the name for a
    // kind without one.
    struct KindFields {
        QWidget* page;
        QWidget* first;
    };
    KindFields KindPage() const;
    // The temperature group and the unheated neighbour, asked only for a heated space.
    std::array<QWidget*, 4> NeighbourControls() const;

    KaikkiData* data;
    IvVektori* table;
    int* result;
    TarkHetVektori* periods;
    TilaVektori* spaces;
    int presetSpace;
    // The row being changed, -1 for a new record.
    int row;
    int kind;
    NumberFields numbers;
    // The unit code as stored and the entry shown for it (-1 when it names no unit): kept unless
    // the user picks another unit.
    double storedUnit = 0.0;
    int shownUnit = 0;
};
