#!/usr/bin/env python3
"""Writes data/bin/Veldra.dat, the element catalogue and reference data that Veldra3 ships.

The tables below are the source of the data file; the build copies the generated file and never runs this
script. Run it after changing a table:

    python3 tools/datafile/make_veldra_dat.py [--output PATH] [--report]

The water permeability A and salt permeability B of every element are not typed in: they are solved from the
element's rating (nominal flow and rejection at its test conditions) with the same two-stage element model
that the projection uses, so that every catalogue row reproduces its own rating. --report prints the solved
values and what the model then predicts at the test conditions.

Container: first line "VELDRA-SHEET 1"; then one line per sheet row from row 1; cells separated by TAB,
column 1 first; inside a cell TAB, LF and backslash are written as \\t, \\n and \\\\; UTF-8, LF line ends.
"""

import argparse
import math
import os
import sys

# ---------------------------------------------------------------------------------------------------------
# Sheet positions (column, row), 1-based. Rows 1-10 hold the header blocks, rows 11.. one element per row.

ENGINE_COL = 3
WATER_TYPE_COUNT_CELL = (10, 3)
WATER_TYPE_BASE_COL = 10  # type k lives in column 10 + k, rows 1-8
ION_BASE_COL = 30  # ion i lives in column 30 + i, rows 6-9
LANGUAGE_BASE_COL = 50  # (50,1) = count, (50 + i, 1) = name i
FIRST_ELEMENT_ROW = 11
CATALOGUE_COLS = 88

COL_MODEL, COL_AREA, COL_TEST_PRESS, COL_NOMINAL_FLOW = 1, 2, 3, 4
COL_NACL_REJ, COL_MGSO4_REJ, COL_MAX_FEED_RATE = 5, 6, 7
COL_A, COL_B, COL_DP_COEF, COL_DP_ALPHA, COL_U1, COL_U2, COL_C, COL_CP_COEF, COL_REF_P = range(16, 25)
COL_MAX_REC_BASE, COL_MAX_FLUX_BASE, COL_MIN_CONC_BASE = 55, 65, 75  # + water type t
COL_MAX_ELEM_FEED, COL_MAX_FEED_PRESS = 87, 88

# ---------------------------------------------------------------------------------------------------------
# Calculation parameters of the projection.

ENGINE = [
    # row, label (unread cell beside it), value
    (2, "Pressure loss between arrays (psi)", "3"),
    (3, "Flow convergence tolerance", "0.001"),
    (4, "Recycle convergence tolerance", "0.01"),
    (5, "Maximum iterations", "50"),
]

# ---------------------------------------------------------------------------------------------------------
# Ion table, in the program's ion order. Charges are magnitudes (the readers know which ions are anions).
# Molar masses are standard atomic-weight sums in g/mol. The "as CaCO3" factor is 50.04 * z / M and the meq
# factor z / M, with these deliberate exceptions:
#  - CO2 is a dissolved gas: charge 0 so that it carries no ionic strength and an activity coefficient of 1,
#    but its factors count one equivalent per mole (CO2 + OH- -> HCO3-), the usual way water analyses
#    report free CO2 "as CaCO3". Its as-CaCO3 and meq cells stay open for entry, so the factors must not be 0.
#  - Boron: total boron (16) and B(OH)3 (17) are both carried in mg/L as B, so both take boron's molar mass;
#    boric acid is undissociated at the pH of natural waters, so both have charge 0 and no CaCO3/meq factor
#    (those cells are entered in mg/L only). The charged borate is derived, it has no column here.
#  - SiO2: reactive silica is undissociated silicic acid below pH 9, so charge 0 and no CaCO3/meq factor.
# Total alkalinity has no column.

CACO3_EQUIVALENT = 50.04

IONS = [
    # symbol, charge, molar mass g/mol, equivalents per mole for the unit factors
    ("Na", 1, 22.99, 1),
    ("K", 1, 39.098, 1),
    ("NH4", 1, 18.038, 1),
    ("Ca", 2, 40.078, 2),
    ("Mg", 2, 24.305, 2),
    ("Fe", 2, 55.845, 2),  # dissolved iron of RO feeds is ferrous
    ("Ba", 2, 137.327, 2),
    ("Sr", 2, 87.62, 2),
    ("Cl", 1, 35.45, 1),
    ("NO3", 1, 62.004, 1),
    ("SO4", 2, 96.06, 2),
    ("F", 1, 18.998, 1),
    ("HCO3", 1, 61.017, 1),
    ("CO3", 2, 60.009, 2),
    ("CO2", 0, 44.01, 1),
    ("B", 0, 10.81, 0),
    ("B(OH)3", 0, 10.81, 0),
    ("SiO2", 0, 60.084, 0),
]
ION_INDEX = {symbol: i + 1 for i, (symbol, _, _, _) in enumerate(IONS)}
ION_CO2 = ION_INDEX["CO2"]

# ---------------------------------------------------------------------------------------------------------
# Feed-water types, in the order the program's fouling defaults expect (columns 11 to 18).
#
# Design fluxes (low and high end of the usual range of average system flux), flux decline and salt-passage
# increase per year, and the per-element limits follow the usual RO design guidelines for each water source:
# the cleaner and the better pretreated the water, the higher the flux and element recovery it tolerates
# and the slower the membranes age. The limits apply per element (lead-element flux, element recovery,
# concentrate flow leaving a vessel); the concentrate minimum is given for 8-inch and 4-inch elements.

WATER_TYPES = [
    # name, flux 1, flux 2 (gfd), recommended model, flux decline %/yr, SP increase %/yr,
    # max element recovery %, max element flux gfd, min concentrate gpm (8-inch, 4-inch)
    ("Well Water SDI<3", 14, 18, "QV8040-HA", 5, 7, 19, 27, 12, 3),
    ("Surface Water SDI<3", 12, 16, "QV8040-HA", 7, 10, 17, 24, 13, 3),
    ("Surface Water SDI<5", 10, 14, "QV8040-FR", 8, 10, 15, 20, 15, 3.5),
    ("Tertiary Effluent SDI<3", 10, 14, "QV8040-FR", 8, 10, 15, 19, 15, 3.5),
    ("Tertiary Effluent SDI<5", 8, 12, "QV8040-FR", 10, 12, 13, 16, 17, 4),
    ("Sea Water SDI<3", 8, 12, "QV8040-SHR", 5, 7, 15, 20, 13, 3),
    ("Sea Water SDI<5", 7, 10, "QV8040-SHR", 7, 10, 13, 17, 14, 3.5),
    ("RO/UF Permeate SDI<1", 20, 30, "QV8040-LPA", 3, 5, 30, 32, 10, 2.5),
]

# The order of the language dialog; its second entry, English, is preselected on the first run.
LANGUAGES = ["Korean", "English", "Chinese", "Japanese"]

# ---------------------------------------------------------------------------------------------------------
# Element families: the ion passage factors (passage of the ion relative to that of NaCl).
# Monovalent ions pass about like NaCl (nitrate, ammonium and bicarbonate noticeably more), divalent ions
# clearly less. Boric acid is a small neutral molecule whose passage is many times that of NaCl: its factor
# is solved per element from the boron passage given below, so that it follows the element's tightness.
# The borate (factor of total boron) is charged and passes like a monovalent ion. CO2 passes the membrane
# unhindered; the element model sets its permeate to the feed concentration itself, so 1 here only keeps
# the first estimate plain.

RO_PASSAGE = {
    "Na": 1.0, "K": 1.1, "NH4": 3.0, "Ca": 0.3, "Mg": 0.3, "Fe": 0.3, "Ba": 0.3, "Sr": 0.3,
    "Cl": 1.0, "NO3": 8.0, "SO4": 0.2, "F": 1.0, "HCO3": 1.5, "CO3": 0.3, "CO2": 1.0,
    "B": 1.0, "SiO2": 2.0,
}

# A loose nanofiltration membrane passes a large share of the monovalent ions but holds back divalent ions,
# sulfate best. The element model subtracts its first permeate estimate from the wall concentration, which
# holds the passage of an ion with factor 1 to about a third: the NaCl rejection of the nanofilter comes out
# near two thirds. For the same reason boric acid and silica get only a modest factor, so that the first
# estimate stays below the wall concentration.
NF_PASSAGE = {
    "Na": 1.0, "K": 1.1, "NH4": 1.2, "Ca": 0.2, "Mg": 0.1, "Fe": 0.2, "Ba": 0.2, "Sr": 0.2,
    "Cl": 1.0, "NO3": 1.2, "SO4": 0.05, "F": 1.0, "HCO3": 1.0, "CO3": 0.1, "CO2": 1.0,
    "B": 1.0, "B(OH)3": 1.5, "SiO2": 1.4,
}

# ---------------------------------------------------------------------------------------------------------
# Element catalogue. Ratings are those of the usual element test: 25 C, pH 8, the stated feed at the test
# pressure and element recovery, rejection against the feed concentration. Every element is rated on NaCl,
# so that one test feed checks the whole catalogue against the projection: brackish elements and the
# nanofilter on 2000 mg/L at 15 % (225 psi, low-energy ones at 150 or 100 psi, the nanofilter at 70 psi),
# seawater elements on 32000 mg/L at 800 psi and 8 %. The other salt's rejection is what the model predicts.
# 8-inch elements have 400 ft2 (standard 34 mil spacer), 440 ft2 (more leaves) or 365 ft2 (wide spacer of the
# fouling-resistant type); 4-inch elements 85 ft2, or 80 ft2 with the wide or the seawater spacer.

TEMPERATURE_COEF_BELOW_25 = 3020  # U1, K
TEMPERATURE_COEF_FROM_25 = 2640  # U2, K
PRESSURE_EXPONENT_OF_A = 0  # C
POLARISATION_COEF = 0.7
DP_ALPHA = 1.7
DP_COEF_8IN = 0.0054  # psi per (gpm)^1.7 of mean element flow, 8-inch 400 ft2
DP_REFERENCE_AREA = 400.0

MAX_FEED_FLOW_GPM = {8: 75, 4: 16}
MAX_FEED_PRESSURE_PSI = {"brackish": 600, "seawater": 1200, "nf": 600}

NACL = "NaCl"
MGSO4 = "MgSO4"

CATALOGUE = [
    # model, size (inch), family, area ft2, test salt, test mg/L, test psi, test recovery,
    # nominal gpd, rejection % of the test salt, boric-acid passage at the rating (RO elements)
    ("QV8040-HA", 8, "brackish", 400, NACL, 2000, 225, 0.15, 10500, 99.5, 0.30),
    ("QV8040-HA440", 8, "brackish", 440, NACL, 2000, 225, 0.15, 11500, 99.5, 0.30),
    ("QV8040-HR", 8, "brackish", 400, NACL, 2000, 225, 0.15, 9500, 99.7, 0.25),
    ("QV8040-LPA", 8, "brackish", 400, NACL, 2000, 150, 0.15, 11000, 99.3, 0.35),
    ("QV8040-LPA440", 8, "brackish", 440, NACL, 2000, 150, 0.15, 12100, 99.3, 0.35),
    ("QV8040-ULP", 8, "brackish", 400, NACL, 2000, 100, 0.15, 10500, 99.0, 0.40),
    ("QV8040-FR", 8, "brackish", 365, NACL, 2000, 225, 0.15, 9500, 99.5, 0.30),
    ("QV8040-FR400", 8, "brackish", 400, NACL, 2000, 225, 0.15, 10500, 99.5, 0.30),
    ("QV8040-SHR", 8, "seawater", 400, NACL, 32000, 800, 0.08, 7500, 99.75, 0.08),
    ("QV8040-SHR440", 8, "seawater", 440, NACL, 32000, 800, 0.08, 8250, 99.75, 0.08),
    ("QV8040-SHF", 8, "seawater", 400, NACL, 32000, 800, 0.08, 10000, 99.6, 0.11),
    ("QV8040-NF", 8, "nf", 400, NACL, 2000, 70, 0.15, 10000, 66.0, None),
    ("QV4040-HA", 4, "brackish", 85, NACL, 2000, 225, 0.15, 2400, 99.5, 0.30),
    ("QV4040-LPA", 4, "brackish", 85, NACL, 2000, 150, 0.15, 2500, 99.3, 0.35),
    ("QV4040-FR", 4, "brackish", 80, NACL, 2000, 225, 0.15, 2100, 99.5, 0.30),
    ("QV4040-SHR", 4, "seawater", 80, NACL, 32000, 800, 0.08, 1500, 99.75, 0.08),
]

# The program treats a model as a seawater element when its name holds a capital "S" after the dash, so
# names are chosen to say the truth about that.


def is_seawater_name(model):
    dash = model.find("-")
    return dash >= 0 and "S" in model[dash:]


# ---------------------------------------------------------------------------------------------------------
# Element model (the projection's two-stage model at 25 C, no fouling, no back pressure), used to solve A and
# B from a rating.

OSMOTIC_CONST = 14.69 * 0.082054  # psi per (mol/L * K)
FIRST_ESTIMATE_RECOVERY = 0.15
MAX_ELEMENT_RECOVERY = 0.99
GPD_PER_GPM = 1440.0


def salt_ions(salt, mg_per_l):
    """The test salt split into its ions by mass, {ion index: mg/L}."""
    a, b = ("Na", "Cl") if salt == NACL else ("Mg", "SO4")
    ma, mb = IONS[ION_INDEX[a] - 1][2], IONS[ION_INDEX[b] - 1][2]
    return {ION_INDEX[a]: mg_per_l * ma / (ma + mb), ION_INDEX[b]: mg_per_l * mb / (ma + mb)}


def ionic_strength(conc, include_co3=True):
    total = 0.0
    for i, c in conc.items():
        if i == ION_CO2 or (i == ION_INDEX["CO3"] and not include_co3):
            continue
        _, z, m, _ = IONS[i - 1]
        total += c / m / 1000.0 * z * z
    return max(total / 2.0, 0.0)


def activity_sum(conc, strength, skip=()):
    s = math.sqrt(max(strength, 0.0))
    total = 0.0
    for i, c in conc.items():
        if i in skip:
            continue
        _, z, m, _ = IONS[i - 1]
        gamma = 10.0 ** (-0.5 * z * z * s / (1.0 + s))
        total += c / m / 1000.0 * gamma**0.14
    return total


def element(a, b, area, dp_coef, passage, feed, pressure_psi, feed_gpm, temp_c=25.0, back_psi=0.0,
            pass1_back_psi=0.0):
    """Returns (permeate gpm, permeate mg/L by ion) of one element: a port of the program's element model
    (app/engine/element_model.cpp) with no fouling and no salt-passage increase; keep the two in step."""
    u = TEMPERATURE_COEF_FROM_25 if temp_c >= 25 else TEMPERATURE_COEF_BELOW_25
    t_k = temp_c + 273.15
    tcf = math.exp(u * (1.0 / 298.0 - 1.0 / t_k))
    b_t = b * tcf
    a_t = a * tcf  # pressure exponent 0
    boron, boric = ION_INDEX["B"], ION_INDEX["B(OH)3"]
    borate = len(IONS) + 1  # the model's own slot for the borate
    cf = {i: max(feed.get(i, 0.0), 0.0) for i in range(1, len(IONS) + 1)}
    cf[borate] = max(cf[boron] - cf[boric], 0.0)
    order = [i for i in range(1, len(IONS) + 1) if i != boron] + [borate]
    factor = dict(passage)
    factor[borate] = passage[boron]

    # First estimate at a fixed element recovery, capped where the estimated concentrate would reach the
    # pressure available or the osmotic difference would rise faster than the pressure.
    first_i = ionic_strength({i: cf[i] for i in range(1, 18)})
    pi_feed = OSMOTIC_CONST * t_k * activity_sum({i: cf[i] for i in range(1, len(IONS) + 1)}, first_i)
    pi_conc = pi_feed / (1.0 - FIRST_ESTIMATE_RECOVERY)
    dp0 = dp_coef * ((feed_gpm + (1.0 - FIRST_ESTIMATE_RECOVERY) * feed_gpm) / 2.0) ** DP_ALPHA
    perm0 = max(a_t * area * (pressure_psi - dp0 / 2.0 - (pi_feed + pi_conc) / 2.0 - back_psi - pass1_back_psi),
                0.0)
    available = pressure_psi - dp0
    cap = min(MAX_ELEMENT_RECOVERY, 1.0 - pi_feed / available if available > pi_feed else 0.0)
    cap = min(cap, max(1.0 - math.sqrt(pi_feed * a_t * area / (2.0 * feed_gpm)), 0.0))
    perm0 = min(perm0, max(cap, 0.0) * feed_gpm)
    conc0 = feed_gpm - perm0
    sp0 = b_t / (b_t + a_t * pressure_psi)
    perm_est, conc_est, driving = {}, {}, {}
    for i in order:
        cp = sp0 * factor[i] * cf[i]
        cc = max((feed_gpm * cf[i] - perm0 * cp) / conc0, 0.0)
        perm_est[i], conc_est[i] = cp, cc
        driving[i] = (cf[i] + cc) / 2.0 - cp
    cp = perm_est[borate] + perm_est[boric]
    cc = max((feed_gpm * cf[boron] - perm0 * cp) / conc0, 0.0)
    driving[boron] = (cf[boron] + cc) / 2.0 - cp
    del driving[borate]

    # Osmotic difference across the membrane, then the permeate from the net driving pressure; the salt
    # terms take the water flux the element really has.
    delta_pi = OSMOTIC_CONST * t_k * activity_sum(driving, ionic_strength(driving))
    p_net = pressure_psi - delta_pi if pressure_psi > delta_pi else 0.0
    ndp = max(p_net - dp0 / 2.0 - back_psi - pass1_back_psi, 0.0)
    perm = min(a_t * area * ndp, MAX_ELEMENT_RECOVERY * feed_gpm)
    perm_conc = {i: 0.0 for i in order}
    if perm > 0.0:
        beta = math.exp(POLARISATION_COEF * perm / feed_gpm)
        for i in order:
            c = cf[i] if cf[i] > 0.0 else conc_est[i]
            cc = conc_est[i]
            if cc > 0.0:
                wall = beta * ((c - cc) / math.log(c / cc) if c != cc else (c + cc) / 2.0)
            else:
                wall = beta * c
            if i == ION_CO2:
                value = c
            elif b_t <= 0.0:
                value = 0.0
            elif wall - perm_est[i] <= 0.0:
                value = min(1.1 * c, wall)
            else:
                value = min(factor[i] * (wall - perm_est[i]) * b_t / (a_t * ndp + b_t), wall)
            perm_conc[i] = max(min(value, feed_gpm * cf[i] / perm), 0.0)
    perm_conc[boron] = perm_conc.pop(borate) + perm_conc[boric]
    return perm, perm_conc


def element_passage(model):
    family = model["family"]
    table = NF_PASSAGE if family == "nf" else RO_PASSAGE
    passage = {ION_INDEX[symbol]: factor for symbol, factor in table.items()}
    if "B(OH)3" not in table:
        # Boric acid: the factor that gives the stated boron passage at the NaCl rating.
        passage[ION_INDEX["B(OH)3"]] = round(model["boron_passage"] / (1.0 - model["rejection"] / 100.0), 1)
    return passage


def rating_run(model, a, b, salt, mg_per_l):
    feed = salt_ions(salt, mg_per_l)
    feed_gpm = model["nominal_gpm"] / model["recovery"]
    perm, perm_conc = element(
        a, b, model["area"], model["dp_coef"], model["passage"], feed, model["test_psi"], feed_gpm
    )
    rejection = 100.0 * (1.0 - sum(perm_conc.values()) / sum(feed.values()))
    return perm, rejection


def solve_permeabilities(model):
    """A and B that reproduce the nominal flow and the rejection of the rating."""
    a, b = 1e-4, 1e-4
    target_passage = 1.0 - model["rejection"] / 100.0
    for _ in range(200):
        perm, rejection = rating_run(model, a, b, model["salt"], model["test_mg_per_l"])
        passage = 1.0 - rejection / 100.0
        a_next = a * model["nominal_gpm"] / perm
        b_next = b * target_passage / passage
        if abs(a_next / a - 1.0) < 1e-12 and abs(b_next / b - 1.0) < 1e-12:
            break
        a, b = a_next, b_next
    return a_next, b_next


def round_sig(x, digits):
    if x == 0:
        return 0.0
    return round(x, digits - 1 - int(math.floor(math.log10(abs(x)))))


# ---------------------------------------------------------------------------------------------------------
# Text of numbers: plain decimals with "." (no exponent), shortest form.


def num(x, decimals=None):
    if decimals is not None:
        x = round(x, decimals)
    if float(x).is_integer():
        return str(int(x))
    text = f"{x:.12f}".rstrip("0").rstrip(".")
    return text


def build_models():
    models = []
    for name, size, family, area, salt, mg, psi, rec, gpd, rej, boron in CATALOGUE:
        dp_coef = DP_COEF_8IN
        if size == 4:
            # A 4-inch element has the 8-inch element's channel cross-section scaled by its area, so the same
            # channel velocity (the same loss) comes at a flow smaller by that ratio.
            dp_coef = round_sig(DP_COEF_8IN * (DP_REFERENCE_AREA / area) ** DP_ALPHA, 3)
        model = {
            "name": name, "size": size, "family": family, "area": area, "salt": salt,
            "test_mg_per_l": mg, "test_psi": psi, "recovery": rec, "nominal_gpd": gpd,
            "nominal_gpm": round(gpd / GPD_PER_GPM, 4), "rejection": rej, "boron_passage": boron,
            "dp_coef": dp_coef,
        }
        model["passage"] = element_passage(model)
        a, b = solve_permeabilities(model)
        model["a"], model["b"] = round_sig(a, 4), round_sig(b, 4)
        # The other salt of the picker, as the model predicts it at the same test pressure and recovery.
        other = MGSO4 if salt == NACL else NACL
        _, other_rej = rating_run(model, model["a"], model["b"], other, 2000)
        model["other_rejection"] = min(round(other_rej, 2 if other_rej >= 99.0 else 1), 99.99)
        models.append(model)
    return models


# ---------------------------------------------------------------------------------------------------------
# Sheet assembly.


class Sheet:
    def __init__(self):
        self.rows = {}

    def set(self, col, row, text):
        cells = self.rows.setdefault(row, {})
        if col in cells and cells[col] != text:
            raise ValueError(f"cell ({col},{row}) written twice")
        cells[col] = str(text)

    def lines(self):
        last_row = max(self.rows)
        out = []
        for row in range(1, last_row + 1):
            cells = self.rows.get(row, {})
            width = max((c for c, t in cells.items() if t != ""), default=0)
            if row >= FIRST_ELEMENT_ROW:
                width = CATALOGUE_COLS
            out.append("\t".join(escape(cells.get(c, "")) for c in range(1, width + 1)))
        return out


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


CATALOGUE_HEADINGS = {
    COL_MODEL: "Model", COL_AREA: "Area (ft2)", COL_TEST_PRESS: "Test pressure (psi)",
    COL_NOMINAL_FLOW: "Nominal flow (gpm)", COL_NACL_REJ: "NaCl rejection (%)",
    COL_MGSO4_REJ: "MgSO4 rejection (%)", COL_MAX_FEED_RATE: "Max feed flow",
    COL_A: "A (gpm/ft2/psi)", COL_B: "B (gpm/ft2)",
    COL_DP_COEF: "dP coefficient", COL_DP_ALPHA: "dP exponent",
    COL_U1: "U below 25 C", COL_U2: "U from 25 C", COL_C: "C", COL_CP_COEF: "CP coefficient",
    COL_REF_P: "Reference pressure (psi)", COL_MAX_ELEM_FEED: "Max element feed (gpm)",
    COL_MAX_FEED_PRESS: "Max feed pressure (psi)",
}


def build_sheet(models):
    sheet = Sheet()
    names = {m["name"] for m in models}

    # Labels go only into cells that no reader looks at (never row 1: the water-source and language lists
    # read it); they keep the file readable for review.
    for row, label, value in ENGINE:
        sheet.set(ENGINE_COL - 1, row, label)
        sheet.set(ENGINE_COL, row, value)

    col, row = WATER_TYPE_COUNT_CELL
    sheet.set(col, row - 1, "Water types")
    sheet.set(col, row, num(len(WATER_TYPES)))
    type_labels = {4: "Design flux 1 (gfd)", 5: "Design flux 2 (gfd)", 6: "Recommended model",
                   7: "Flux decline (%/yr)", 8: "SP increase (%/yr)"}
    for r, label in type_labels.items():
        sheet.set(WATER_TYPE_BASE_COL, r, label)
    for k, (name, f1, f2, model, decline, sp_incr, *_limits) in enumerate(WATER_TYPES, start=1):
        if model not in names:
            raise ValueError(f"recommended model {model} of {name} is not in the catalogue")
        c = WATER_TYPE_BASE_COL + k
        sheet.set(c, 1, name)
        sheet.set(c, 4, num(f1))
        sheet.set(c, 5, num(f2))
        sheet.set(c, 6, model)
        sheet.set(c, 7, num(decline))
        sheet.set(c, 8, num(sp_incr))

    ion_labels = {5: "Ion", 6: "Charge", 7: "Molar mass (g/mol)", 8: "To mg/L as CaCO3", 9: "To meq/L"}
    for r, label in ion_labels.items():
        sheet.set(ION_BASE_COL, r, label)
    for i, (symbol, z, molar_mass, equivalents) in enumerate(IONS, start=1):
        c = ION_BASE_COL + i
        sheet.set(c, 5, symbol)
        sheet.set(c, 6, num(z))
        sheet.set(c, 7, num(molar_mass))
        sheet.set(c, 8, num(round_sig(CACO3_EQUIVALENT * equivalents / molar_mass, 6)))
        sheet.set(c, 9, num(round_sig(equivalents / molar_mass, 6)))

    sheet.set(LANGUAGE_BASE_COL, 1, num(len(LANGUAGES)))
    for i, language in enumerate(LANGUAGES, start=1):
        sheet.set(LANGUAGE_BASE_COL + i, 1, language)

    heading_row = FIRST_ELEMENT_ROW - 1
    for c, heading in CATALOGUE_HEADINGS.items():
        sheet.set(c, heading_row, heading)
    for i in range(1, len(IONS) + 1):
        sheet.set(ION_BASE_COL + i, heading_row, "Passage " + IONS[i - 1][0])
    for t in range(1, len(WATER_TYPES) + 1):
        sheet.set(COL_MAX_REC_BASE + t, heading_row, f"Max recovery (%) type {t}")
        sheet.set(COL_MAX_FLUX_BASE + t, heading_row, f"Max flux (gfd) type {t}")
        sheet.set(COL_MIN_CONC_BASE + t, heading_row, f"Min concentrate (gpm) type {t}")

    for n, m in enumerate(models):
        r = FIRST_ELEMENT_ROW + n
        nacl_rej = m["rejection"] if m["salt"] == NACL else m["other_rejection"]
        mgso4_rej = m["rejection"] if m["salt"] == MGSO4 else m["other_rejection"]
        max_feed = MAX_FEED_FLOW_GPM[m["size"]]
        sheet.set(COL_MODEL, r, m["name"])
        sheet.set(COL_AREA, r, num(m["area"]))
        sheet.set(COL_TEST_PRESS, r, num(m["test_psi"]))
        sheet.set(COL_NOMINAL_FLOW, r, num(m["nominal_gpm"]))
        sheet.set(COL_NACL_REJ, r, num(nacl_rej))
        sheet.set(COL_MGSO4_REJ, r, num(mgso4_rej))
        sheet.set(COL_MAX_FEED_RATE, r, f"{max_feed} gpm ({max_feed * 0.22712:.1f} m3/hr)")
        sheet.set(COL_A, r, num(m["a"]))
        sheet.set(COL_B, r, num(m["b"]))
        sheet.set(COL_DP_COEF, r, num(m["dp_coef"]))
        sheet.set(COL_DP_ALPHA, r, num(DP_ALPHA))
        sheet.set(COL_U1, r, num(TEMPERATURE_COEF_BELOW_25))
        sheet.set(COL_U2, r, num(TEMPERATURE_COEF_FROM_25))
        sheet.set(COL_C, r, num(PRESSURE_EXPONENT_OF_A))
        sheet.set(COL_CP_COEF, r, num(POLARISATION_COEF))
        sheet.set(COL_REF_P, r, num(m["test_psi"]))
        for i in range(1, len(IONS) + 1):
            sheet.set(ION_BASE_COL + i, r, num(m["passage"][i]))
        for t, (*_head, max_rec, max_flux, min_conc_8, min_conc_4) in enumerate(WATER_TYPES, start=1):
            sheet.set(COL_MAX_REC_BASE + t, r, num(max_rec))
            sheet.set(COL_MAX_FLUX_BASE + t, r, num(max_flux))
            sheet.set(COL_MIN_CONC_BASE + t, r, num(min_conc_8 if m["size"] == 8 else min_conc_4))
        sheet.set(COL_MAX_ELEM_FEED, r, num(max_feed))
        sheet.set(COL_MAX_FEED_PRESS, r, num(MAX_FEED_PRESSURE_PSI[m["family"]]))
    return sheet


def check_models(models):
    names = [m["name"] for m in models]
    if len(set(names)) != len(names):
        raise ValueError("model names are not unique")
    for required in ("QV8040-HA", "QV8040-LPA"):
        if required not in names:
            raise ValueError(f"the catalogue lacks the default model {required}")
    for m in models:
        if is_seawater_name(m["name"]) != (m["family"] == "seawater"):
            raise ValueError(f"{m['name']}: the name does not tell its seawater family right")


def print_report(models):
    print(f"{'model':15} {'ft2':>4} {'psi':>4} {'gpd':>6} {'NaCl%':>6} {'MgSO4%':>6} "
          f"{'A':>10} {'B':>10} {'B(OH)3':>6}  check: gpd, rejection")
    for m in models:
        perm, rej = rating_run(m, m["a"], m["b"], m["salt"], m["test_mg_per_l"])
        nacl = m["rejection"] if m["salt"] == NACL else m["other_rejection"]
        mgso4 = m["rejection"] if m["salt"] == MGSO4 else m["other_rejection"]
        print(f"{m['name']:15} {m['area']:>4} {m['test_psi']:>4} {m['nominal_gpd']:>6} {nacl:>6} {mgso4:>6} "
              f"{m['a']:>10.4g} {m['b']:>10.4g} {m['passage'][ION_INDEX['B(OH)3']]:>6}  "
              f"{perm * GPD_PER_GPM:8.0f} {rej:7.3f}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_output = os.path.normpath(os.path.join(here, "..", "..", "data", "bin", "Veldra.dat"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=default_output)
    parser.add_argument("--report", action="store_true", help="print the solved catalogue")
    args = parser.parse_args()

    models = build_models()
    check_models(models)
    sheet = build_sheet(models)
    text = "VELDRA-SHEET 1\n" + "\n".join(sheet.lines()) + "\n"
    os.makedirs(os.path.dirname(args.output), exist_ok=True)
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    if args.report:
        print_report(models)
    return 0


if __name__ == "__main__":
    sys.exit(main())
