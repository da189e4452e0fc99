#include "ui/ProjectChanges.h"

#include "data/KaikkiData.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

// Doubles compare by their bits: the file writes -0 and 0 differently, and a NaN equals itself.
bool SameNumbers(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// No text is written as "?", so the two are the same content.
bool SameTexts(const std::vector<std::optional<std::string>>& a,
               const std::vector<std::optional<std::string>>& b) {
    const auto text = [](const std::optional<std::string>& t) {
        return t ? std::string_view(*t) : std::string_view("?");
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&text](const auto& x, const auto& y) { return text(x) == text(y); });
}

bool SameRecord(const QEXalkio& a, const QEXalkio& b) {
    return a.kokonaiset == b.kokonaiset && SameNumbers(a.reaalit, b.reaalit) &&
           SameTexts(a.tekstit, b.tekstit);
}

} // namespace

void ProjectChanges::Reset(const KaikkiData& data) {
    savedSettings = SettingsOf(data);
    const auto tables = Tables(data);
    for (std::size_t t = 0; t < tableCount; ++t) {
        std::vector<QEXalkio>& records = savedRecords[t];
        records.clear();
        records.reserve(static_cast<std::size_t>(tables[t]->lukumaara()));
        for (int i = 0; i < tables[t]->lukumaara(); ++i)
            records.push_back(*tables[t]->Alkio(i));
        sameAt[t] = tables[t]->muutoslaskuri();
        differentAt[t] = std::numeric_limits<std::uint64_t>::max();
    }
}

bool ProjectChanges::Changed(const KaikkiData& data) const {
    if (!(SettingsOf(data) == savedSettings))
        return true;
    const auto tables = Tables(data);
    for (std::size_t t = 0; t < tableCount; ++t)
        if (!SameAsSaved(t, *tables[t]))
            return true;
    return false;
}

bool ProjectChanges::SameAsSaved(std::size_t table, const QEXvektori& records) const {
    const std::uint64_t count = records.muutoslaskuri();
    if (count == sameAt[table])
        return true;
    if (count == differentAt[table])
        return false;
    const std::vector<QEXalkio>& saved = savedRecords[table];
    bool same = static_cast<std::size_t>(records.lukumaara()) == saved.size();
    for (std::size_t i = 0; same && i < saved.size(); ++i)
        same = SameRecord(*records.Alkio(static_cast<int>(i)), saved[i]);
    (same ? sameAt : differentAt)[table] = count;
    return same;
}

ProjectChanges::Settings ProjectChanges::SettingsOf(const KaikkiData& data) {
    Settings settings;
    settings.numbers = {data.defaultEnergyPrice, data.defaultEfficiency, data.periods->a0,
                        data.periods->tau0};
    settings.switches = {data.bFactorComponents, data.bFactorVentilation, data.pictureStorageMode,
                         data.blackAndWhite};
    settings.texts = {data.currency, data.headerText, data.additionalText, data.picturePath};
    return settings;
}

std::array<const QEXvektori*, ProjectChanges::tableCount> ProjectChanges::Tables(const KaikkiData& data) {
    return {data.spaces.get(),     data.periods.get(),     data.radiation.get(),
            data.components.get(), data.ventilation.get(), data.devices.get()};
}
