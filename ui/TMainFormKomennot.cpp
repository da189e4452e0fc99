// The main window's commands: the tree views' add, change, delete and double-click with what follows
// their results, copy and paste, the toolbar's data buttons, the window commands, settings and help.
#include "ui/TMainForm.h"

#include "calc/TEnerKulForm.h"
#include "calc/TIVtulosForm.h"
#include "calc/TYhdKarvoForm.h"
#include "data/KaikkiData.h"
#include "data/Viittaukset.h"
#include "platform/MessageBox.h"
#include "platform/ModalRun.h"
#include "ui/AllInOnePuu.h"
#include "ui/CascadeWindows.h"
#include "ui/EditorHelp.h"
#include "ui/TAsetuksetFRM.h"
#include "ui/TKuvaikkunaForm.h"
#include "ui/TLjaKryhmaDLG.h"
#include "ui/TNoHeatForm.h"
#include "ui/TSunRyhmaDLG.h"
#include "ui/TarkhetPuu.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// LisattyRivi holds the row of a space added since the last renumbering, as TNoHeatForm sets it.
// Renumbering happens only for a result from 100 up while that marker is set, and clearing it to
// -1 keeps a later command from renumbering the same insertion twice.
bool TMainForm::renumberInsertedSpace(int result) {
    if (result < 100 || Tilat->LisattyRivi < 0)
        return false;
    Data->KorjaaViittaukset(1);
    Tilat->LisattyRivi = -1;
    return true;
}

// Sets the three deletion markers back to -1 once the reference passes that follow a deletion have
// run.
void TMainForm::resetDeletionMarkers() {
    TarkHet->PoistettuRyhma = -1;
    Sateily->PoistettuRyhma = -1;
    Tilat->PoistettuRivi = -1;
}

void TMainForm::HierarkiaPuuDblClick() {
    const int result = climateView() ? TarkhetDblClick(this, HierarkiaPuu, Data.get())
                                     : Puu->DblClick(this, HierarkiaPuu, Data.get());
    // Renumbering comes before the results are recomputed, so they read the corrected references;
    // the space tree is refilled only when rows were renumbered.
    const bool renumbered = renumberInsertedSpace(result);
    if (result >= 101) {
        RefreshResults();
        if (!climateView() && renumbered)
            Puu->Tayta(this, HierarkiaPuu, Data.get());
    }
    showChangeState();
}

void TMainForm::MuutaNappiClick() {
    const int result = climateView() ? MuutaTarkhet(this, HierarkiaPuu, Data.get())
                                     : Puu->Muuta(this, HierarkiaPuu, Data.get());
    if (result >= 101)
        RefreshResults();
    showChangeState();
}

void TMainForm::LisaaNappiClick() {
    const int result = climateView() ? LisaaTarkhet(this, HierarkiaPuu, Data.get())
                                     : Puu->Lisaa(this, HierarkiaPuu, Data.get());
    // Add renumbers for any result from 100 up, but it recomputes only for 101 and 102, and then
    // it always refills the space tree.
    renumberInsertedSpace(result);
    if (result == 101 || result == 102) {
        RefreshResults();
        if (!climateView())
            Puu->Tayta(this, HierarkiaPuu, Data.get());
    }
    showChangeState();
}

void TMainForm::PoistaNappiClick() {
    int result = 0;
    if (climateView()) {
        result = PoistaTarkhet(this, HierarkiaPuu, Data.get());
        // In the climate view, -1 brings notice 9, while any non-negative result runs the
        // component and ventilation reference passes with argument 1; a return of 101 from either
        // brings notice 11.
        if (result == -1) {
            information(9);
        } else if (result >= 0) {
            const int components = KorjaaRakosaViittaukset(*Data, 1);
            const int ventilation = KorjaaIlmastointiViittaukset(*Data, 1);
            resetDeletionMarkers();
            if (components == 101 || ventilation == 101)
                information(11);
        }
    } else {
        result = Puu->Poista(this, HierarkiaPuu, Data.get());
        // In the space view, -3 brings notice 3, and 111 asks a question: Yes passes 0 to all
        // three reference passes and any other answer passes 1. Only with 1 are notices 6, 7 and 8
        // shown, each for a pass that returned above 100.
        if (result == -3) {
            information(3);
        } else if (result == 111) {
            const int keep = ShowMessageBox(this, text(31, 5), text(31, 4), 4) == AnswerYes ? 0 : 1;
            const int components = KorjaaRakosaViittaukset(*Data, keep);
            const int ventilation = KorjaaIlmastointiViittaukset(*Data, keep);
            const int devices = KorjaaSlaiteViittaukset(*Data, keep);
            resetDeletionMarkers();
            // The items kept stand without a space before the notes about them are shown.
            Puu->Tayta(this, HierarkiaPuu, Data.get());
            if (keep == 1) {
                const std::pair<int, int> notices[] = {{components, 6}, {ventilation, 7}, {devices, 8}};
                for (const auto& [renumbered, row] : notices)
                    if (renumbered > 100)
                        information(row);
            }
        }
    }
    // A result of 111 already refilled the tree above, so only other results from 101 up refill it
    // here.
    if (result >= 101) {
        RefreshResults();
        if (!climateView() && result != 111)
            Puu->Tayta(this, HierarkiaPuu, Data.get());
    }
    showChangeState();
}

// Delete, Insert, and Return or Enter run the delete, add and change commands; other keys do
// nothing.
void TMainForm::HierarkiaPuuKeyDown(int key) {
    switch (key) {
    case Qt::Key_Delete:
        PoistaNappiClick();
        break;
    case Qt::Key_Insert:
        LisaaNappiClick();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        MuutaNappiClick();
        break;
    default:
        break;
    }
}

void TMainForm::Kopioiaktiivinenosa1Click() {
    Puu->Kopioi(this, HierarkiaPuu, Data.get());
}

// Only a paste that returns 101 recomputes the results; the tree and the change mark are left as
// they are.
void TMainForm::Liitkopioidutosa1Click() {
    if (Puu->Liita(this, HierarkiaPuu, Data.get()) == 101)
        RefreshResults();
}

void TMainForm::SpeedButton1Click() {
    showView(kClimateView);
    // The dialog opens, on group 1, only when TarkHet holds exactly two groups; in every case the
    // climate tree is shown again and the results are recomputed.
    if (TarkHet->RyhmienMaara() == 2) {
        TLjaKryhmaDLG dialog(this, Data.get());
        dialog.AsetaData(TarkHet, 1, Sateily);
        RunModal(dialog);
    }
    NaytaPuuRyhma(kClimateView);
    RefreshResults();
}

void TMainForm::SpeedButton2Click() {
    showView(kClimateView);
    // A project with no radiation groups first gets one before the count is read again.
    if (Sateily->RyhmienMaara() <= 0)
        addFirstRadiationGroup();
    if (Sateily->RyhmienMaara() == 1) {
        TSunRyhmaDLG dialog(this, Data.get());
        dialog.AsetaData(Sateily, TarkHet, 0);
        RunModal(dialog);
    }
    NaytaPuuRyhma(kClimateView);
    RefreshResults();
}

// One group over the periods of the period definition, every value 0.
void TMainForm::addFirstRadiationGroup() {
    const std::string name = text(143, 2).toStdString() + " 1";
    const char* headerName[] = {name.c_str()};
    const double headerValues[] = {-1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const int none = -1;
    Sateily->Lisaa(headerName, headerValues, &none);

    // The rows of group 0 follow its header, so with the header at index 4 and three rows, indices
    // 5, 6 and 7 are copied: each one's name and first value, with the other five values 0.
    const int header = TarkHet->HaeRyhmanOtsikko(0);
    for (int row = 1; row <= TarkHet->RivienMaara(0); ++row) {
        std::string period;
        TarkHet->HaeKentta(header + row, 0, &period, nullptr, nullptr);
        const char* rowName[] = {period.c_str()};
        const double rowValues[] = {TarkHet->HaeReaali(header + row, 0), 0.0, 0.0, 0.0, 0.0, 0.0};
        Sateily->Lisaa(rowName, rowValues, &none);
    }
}

void TMainForm::SpeedButton3Click() {
    showView(kSpaceView);
    // The dialog opens only when TyypinMaara(1) is 1; row starts at 0, so the dialog edits the
    // record in row 0 rather than adding one, and its result is not read here.
    if (Tilat->TyypinMaara(1) == 1) {
        int row = 0;
        TNoHeatForm dialog(this, Data.get(), Tilat, &row, Data->currency);
        RunModal(dialog);
    }
    NaytaPuuRyhma(kSpaceView);
    RefreshResults();
}

void TMainForm::WindowCascade() {
    CascadeWindows(*mdiArea);
}

void TMainForm::Ikkunatperkkin1Click() {
    CascadeWindows(*mdiArea);
}

bool TMainForm::bringForward(QWidget* window) {
    // Only a window whose parent is an MDI subwindow counts; a null window or one outside the
    // client area returns false, and the callers then skip the refresh.
    auto* frame = qobject_cast<QMdiSubWindow*>(window ? window->parentWidget() : nullptr);
    if (frame == nullptr)
        return false;
    mdiArea->setActiveSubWindow(frame);
    if (!frame->isMaximized())
        frame->showMaximized();
    return true;
}

void TMainForm::Projektitiedot1Click() {
    bringForward(ProjektiIkkuna);
}

void TMainForm::Energiankulutus1Click() {
    if (bringForward(EnerKulIkkuna))
        EnerKulIkkuna->Paivita(Data.get());
}

void TMainForm::YhditettyKarvo1Click() {
    if (bringForward(YhdKarvoIkkuna))
        YhdKarvoIkkuna->Paivita(Data.get());
}

void TMainForm::Ilmanvaihdontiedot1Click() {
    if (bringForward(IVtulosIkkuna))
        IVtulosIkkuna->Paivita(Data.get());
}

// The pages are 0, 1 and 2, as the three settings commands pass them; the change mark is refreshed
// after any page.
void TMainForm::openSettings(int page) {
    TAsetuksetFRM dialog(this, Data.get(), page);
    RunModal(dialog);
    // The user-interface page changes nothing that the results show.
    if (page != 1)
        RefreshResults();
    showChangeState();
}

void TMainForm::Laskentaasetukset1Click() {
    openSettings(0);
}

void TMainForm::Kyttliittymnasetukset1Click() {
    openSettings(1);
}

void TMainForm::Tulostuksenasetukset1Click() {
    openSettings(2);
}

void TMainForm::Ohje1Click() {
    OpenManual(this, *Data);
}
