// The membrane element model on plain values: one element's permeate and concentrate from its feed, its
// catalogue data and its operating conditions. The table procedures and the catalogue generator both use
// exactly this model, so that the catalogue reproduces its ratings through the projection itself.
#pragma once

#include <array>

namespace app::engine {

// Ion slots 1-18 follow the program's ion order; slot 19 is the borate (total boron less boric acid),
// which the model carries as an ion of its own. Slot 0 is unused so that slot numbers are ion numbers.
inline constexpr int ION_SLOTS = 20;
inline constexpr int SLOT_BORATE = 19;
using IonValues = std::array<double, ION_SLOTS>;

struct IonConstants {
    IonValues charge{};    // magnitude of z
    IonValues molarMass{}; // g/mol
};

// One catalogue row, in the catalogue's units (A x area x psi is a flow in gpm).
struct ElementData {
    double areaFt2 = 0;
    double a = 0;
    double b = 0;
    double dpCoef = 0;
    double dpAlpha = 0;
    double u1 = 0; // temperature coefficient below 25 C
    double u2 = 0; // from 25 C
    double c = 0;  // pressure exponent of A
    double cpCoef = 0;
    double refPressPsi = 0;
    IonValues passage{}; // per ion; slot 16 serves the borate
};

struct StreamValues {
    IonValues ion{}; // mg/L; slot 19 the borate
    double pressurePsi = 0;
    double flowGpm = 0;
    double tdsMgL = 0;
    double tempC = 0;
};

struct ElementConditions {
    double fouling = 1;           // factor on A
    double spIncrease = 0;        // B is taken (1 + s) times in the final permeate
    double backPressPsi = 0;      // permeate back pressure of the element
    double pass1BackPressPsi = 0; // the pressure the next pass needs from this permeate
    bool ionByIon = true;
};

// What one element gives, with the model's intermediate values that the working tables show.
struct ElementOutcome {
    StreamValues permeate;
    StreamValues concentrate;
    bool hasPermeate = false;  // false: the permeate ion values are not meaningful (no flow)
    double meanOsmoticPsi = 0; // of the element's feed and its concentrate
    IonValues firstConc{};     // first-estimate concentrate, then the final one
    IonValues firstPerm{};     // first-estimate permeate, then the final one
    IonValues meanLessPerm{};  // mean of feed and estimated concentrate, less the estimated permeate
    IonValues meanConc{};      // mean of feed and estimated concentrate
    IonValues wall{};          // membrane-wall concentration
    double beta = 1;           // concentration polarisation
    double firstRecovery = 0;  // recovery of the first estimate, after its validity cap
};

inline constexpr double OSMOTIC_PSI_PER_MOLAR_K = 14.69 * 0.082054;
inline constexpr double FIRST_ESTIMATE_RECOVERY = 0.15;
inline constexpr double MAX_ELEMENT_RECOVERY = 0.99;
inline constexpr double NACL_MG_PER_MMOL = 58.5;

// Ionic strength (mol/L) of an ion vector: ions 1 to lastIon without CO2; never below 0.
double ionicStrength(const IonValues& mgL, const IonConstants& ions, int lastIon = 18);
// Osmotic pressure (psi) of ions 1-18 at the given ionic strength and absolute temperature.
double osmoticPsiIons(const IonValues& mgL, const IonConstants& ions, double strength, double tempK);
// Osmotic pressure of a TDS taken as sodium chloride (two ions per formula unit).
double osmoticPsiNaCl(double tdsMgL, double strength, double tempK);
// Temperature correction factor with the 298 K reference of the model.
double temperatureFactor(double u, double tempC);

// Sum of the TDS ions: 1-14, 17 and 18 (CO2, total boron and the borate are left out).
double permeateTds(const IonValues& mgL);

// The model itself. A null catalogue row (a model the catalogue lacks) yields no permeate.
void computeElement(const ElementData* data, const ElementConditions& cond, const IonConstants& ions,
                    const StreamValues& feed, ElementOutcome& out);

} // namespace app::engine
