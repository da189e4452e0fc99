#pragma once

class KaikkiData;

// Row references of the components, ventilation records and devices after the one change that the
// markers of the spaces, periods and radiation tables name: a space deleted or inserted, a
// temperature group or a radiation group deleted. sailyta 0 deletes the records of a deleted space,
// 1 keeps them without a space. The result is 101 when a reference that pointed somewhere was
// reset to none (for the devices: a device belonged to the deleted space), otherwise 0.
int KorjaaRakosaViittaukset(KaikkiData& data, int sailyta);
int KorjaaIlmastointiViittaukset(KaikkiData& data, int sailyta);
int KorjaaSlaiteViittaukset(KaikkiData& data, int sailyta);
