#pragma once

#include <QDialog>

#include <string>

class KaikkiData;
class QListWidget;
class QPushButton;

// The choice of a ready-made model to start a new project from. The result receives the chosen
// model file's full path, or stays empty.
class TPohjaMallitFRM : public QDialog {
    Q_OBJECT

public:
    TPohjaMallitFRM(QWidget* owner, KaikkiData* data, std::string& result);

    void AsetaTekstit();
    void FormShow();
    void Button1Click();
    void ListBox1DblClick();
    void Button2Click();

    QListWidget* ListBox1;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    KaikkiData* data;
    std::string& chosenPath;
};
