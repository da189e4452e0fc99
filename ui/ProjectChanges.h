#pragma once

#include <array>
#include <cstdint>
#include <string>

class KaikkiData;

// Whether the project changed since it was opened, saved or made new. The tables count their own
// changes; the settings and texts kept outside them are compared by value.
class ProjectChanges {
public:
    // The project as it stands counts as unchanged from now on.
    void Reset(const KaikkiData& data);
    bool Changed(const KaikkiData& data) const;

private:
    struct State {
        std::array<std::uint64_t, 6> tableChanges{};
        std::array<double, 4> numbers{};
        std::array<int, 4> switches{};
        std::array<std::string, 4> texts;
        bool operator==(const State&) const = default;
    };
    static State StateOf(const KaikkiData& data);

    State saved;
};
