/*
 * Picks one of three ways to compute the factor, then replaces any non-finite result with the
 * branch limit.
 */
#include "calc/GainUtilisation.h"

#include <cmath>

double GainUtilisationFactor(double gamma, double a) {
    if (gamma < 0.0 || gamma == 0.0)
        return 1.0;
    double eta;
    // At gamma 1 the power ratio is 0/0.
    if (gamma == 1.0)
        eta = a / (a + 1.0);
    else if (a <= 50.0)
        eta = (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
    else
        eta = gamma <= 1.0 ? a / (a + 1.0) : 1.0 / gamma;
    if (!std::isfinite(eta))
        eta = gamma <= 1.0 ? 1.0 : 1.0 / gamma;
    return eta;
}
