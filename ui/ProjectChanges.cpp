/*
 * Tracks whether the project changed since the last Reset. Reset stores the settings by value, a
 * 64-bit digest of each of six tables and each table's change count; Changed compares the settings
 * first, then each table through SameAsSaved, which digests a table only when its change count is
 * one not already judged. Reset must run before Changed gives a meaningful answer.
 */
#include "ui/ProjectChanges.h"

#include "data/KaikkiData.h"

#include <limits>
#include <string_view>

namespace {

// 64-bit FNV-1a over the bytes of the records.
class Fnv1a {
public:
    void Add(const void* bytes, std::size_t size) {
        // Each byte is XORed in, then the value is multiplied by the 64-bit FNV prime.
        for (const auto* byte = static_cast<const unsigned char*>(bytes); size > 0; ++byte, --size)
            value = (value ^ *byte) * 0x100000001b3ULL;
    }
    // A number goes in as the bytes of its object.
    template <typename T> void Add(const T& number) { Add(&number, sizeof number); }
    std::uint64_t value = 0xcbf29ce484222325ULL;
};

} // namespace

void ProjectChanges::Reset(const KaikkiData& data) {
    savedSettings = SettingsOf(data);
    const auto tables = Tables(data);
    for (std::size_t t = 0; t < tableCount; ++t) {
        savedDigests[t] = Digest(*tables[t]);
        // An untouched table keeps the reset's count, so Changed never digests it.
        sameAt[t] = tables[t]->muutoslaskuri();
        // The largest count matches no real count, so no table is taken as different until a
        // digest says so.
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
    // Reset at count 7; edits reach count 9 with the same values: the digest matches, sameAt
    // becomes 9, and the next call at 9 answers without digesting.
    if (count == sameAt[table])
        return true;
    if (count == differentAt[table])
        return false;
    const bool same = Digest(records) == savedDigests[table];
    (same ? sameAt : differentAt)[table] = count;
    return same;
}

std::uint64_t ProjectChanges::Digest(const QEXvektori& records) {
    Fnv1a digest;
    // The row count goes first, and each text below is preceded by its length, so rows or texts
    // split differently ("ab","c" against "a","bc") give different digests.
    digest.Add(records.lukumaara());
    for (int i = 0; i < records.lukumaara(); ++i) {
        const QEXalkio& record = *records.Alkio(i);
        digest.Add(record.kokonaiset.data(), record.kokonaiset.size() * sizeof(int));
        // Doubles by their bits: the file writes -0 and 0 differently.
        digest.Add(record.reaalit.data(), record.reaalit.size() * sizeof(double));
        for (const std::optional<std::string>& text : record.tekstit) {
            // No text is written as "?", so the two are the same content.
            const std::string_view shown = text ? std::string_view(*text) : std::string_view("?");
            digest.Add(shown.size());
            digest.Add(shown.data(), shown.size());
        }
    }
    return digest.value;
}

ProjectChanges::Settings ProjectChanges::SettingsOf(const KaikkiData& data) {
    Settings settings;
    // a0 and tau0 belong to the periods table's object but are not in its records, so they are
    // compared here as settings.
    settings.numbers = {data.defaultEnergyPrice, data.defaultEfficiency, data.periods->a0,
                        data.periods->tau0};
    settings.switches = {data.bFactorComponents, data.bFactorVentilation, data.pictureStorageMode,
                         data.blackAndWhite};
    settings.texts = {data.currency, data.headerText, data.additionalText, data.picturePath};
    return settings;
}

std::array<const QEXvektori*, ProjectChanges::tableCount> ProjectChanges::Tables(const KaikkiData& data) {
    // This order fixes each table's index in the saved arrays.
    return {data.spaces.get(),     data.periods.get(),     data.radiation.get(),
            data.components.get(), data.ventilation.get(), data.devices.get()};
}
