#pragma once

#include "calc/ProjectTables.h"
#include "calc/TulosIkkuna.h"

// The building components of one space, group by group, with one quantity per line: U-value and
// heat-loss coefficient (alone or with the ventilation of the space), price, mass or heat capacity,
// with their sums and the totals per floor area and per building volume.
class TYhdKarvoForm : public TulosIkkuna, public ProjectTables {
    Q_OBJECT

public:
    TYhdKarvoForm(QWidget* owner, KaikkiData* data);

    void Paivita(KaikkiData* data) override;
    void TaytaTilat();
    // Mode 5 only: writes the ventilation of the selected space and returns its H with b, W/K;
    // 0.0 and nothing written otherwise.
    double KirjoitaIlmanvaihto(KaikkiData* data);
    void AsetaTekstit() override;
    void FormShow() override;

    QTextEdit* const YhdKarvoRE;
    // The window's menu, for the main window to show beside its own while this window is active.
    QMenu* const YhdistettyKarvo1;

private:
    // Whether a listed component of space s next to an unheated space has a b-factor other than 1.
    bool componentBColumn(int s, int lammitetyt) const;
};
