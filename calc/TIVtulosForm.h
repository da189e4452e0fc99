#pragma once

#include "calc/TulosIkkuna.h"

// The natural and mechanical ventilation of one space with their heat-loss coefficients (W/K) or
// their mean air flows (m3/h), the sums per type, the total of the space and the totals per floor
// area and per building volume. Reads the spaces and the ventilation straight from the project.
class TIVtulosForm : public TulosIkkuna {
    Q_OBJECT

public:
    TIVtulosForm(QWidget* owner, KaikkiData* data);

    void Paivita(KaikkiData* data) override;
    void TaytaTilat();
    void AsetaTekstit() override;
    void FormShow() override;

    QTextEdit* const REtulos;
    // The window's menu, for the main window to show beside its own while this window is active.
    QMenu* const IlmanvaihdonMnu;

private:
    // Mode 2: the mean air flow of ventilation record k of space s, m3/h.
    double airFlow(int k, int s) const;
};
