#pragma once

// EN 832 gain utilisation factor of a period with gain/loss ratio gamma, for the numerical
// parameter a of the building. Where a is not finite (tau0 of 0) or the formula gives no finite
// number, the limit of the branches: 1 for gamma <= 1, 1 / gamma above. A negative ratio (negative
// losses or gains) gives 1.
double GainUtilisationFactor(double gamma, double a);
