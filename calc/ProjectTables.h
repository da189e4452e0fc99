#pragma once

class IvVektori;
class KaikkiData;
class RakOsaVektori;
class SateilyVektori;
class SlaiteVektori;
class TarkHetVektori;
class TilaVektori;

// The project tables a result window works on. A refresh takes the tables the project has and
// keeps the earlier ones for those it lacks.
class ProjectTables {
public:
    RakOsaVektori* components = nullptr;
    TarkHetVektori* periods = nullptr;
    IvVektori* ventilation = nullptr;
    TilaVektori* spaces = nullptr;
    SateilyVektori* radiation = nullptr;
    SlaiteVektori* devices = nullptr;

protected:
    void takeTables(const KaikkiData& data);
    bool haveAllTables() const;
};
