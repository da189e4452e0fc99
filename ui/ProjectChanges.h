#pragma once

#include <array>
#include <cstdint>
#include <string>

class KaikkiData;
class QEXvektori;

// Whether the project's content changed since it was opened, saved or made new. A table whose
// change count moved is compared by a digest of its records, so that writing the same values back (an
// editor confirmed without an edit) leaves the project unchanged; a digest rather than a copy keeps a
// project of half a million rows from being held twice. The settings and texts kept outside the
// tables are compared by value.
class ProjectChanges {
public:
    // The project as it stands counts as unchanged from now on.
    void Reset(const KaikkiData& data);
    bool Changed(const KaikkiData& data) const;

private:
    static constexpr std::size_t tableCount = 6;

    struct Settings {
        std::array<double, 4> numbers{};
        std::array<int, 4> switches{};
        std::array<std::string, 4> texts;
        bool operator==(const Settings&) const = default;
    };
    static Settings SettingsOf(const KaikkiData& data);
    static std::array<const QEXvektori*, tableCount> Tables(const KaikkiData& data);
    static std::uint64_t Digest(const QEXvektori& records);
    // True when the table holds the records it held at the reset; remembers the answer for the
    // table's present change count.
    bool SameAsSaved(std::size_t table, const QEXvektori& records) const;

    Settings savedSettings;
    std::array<std::uint64_t, tableCount> savedDigests{};
    // The change count at which each table was last found equal, or different, to its saved records.
    mutable std::array<std::uint64_t, tableCount> sameAt{};
    mutable std::array<std::uint64_t, tableCount> differentAt{};
};
