// Feed stream set-up and the system options that change streams between the passes: the TDS-only feed,
// the pretreatment and second-pass doses, permeate back pressure, and blending.
#include "app/chemistry/gCalcIon_carbonate.h"
#include "tests/app/engine/projection_fixture.h"

using namespace engine_test;

TEST_F(ProjectionTest, TdsOnlyFeedIsSodiumChloride) {
    DesignPlan d = brackishDesign();
    d.feedTds = 1000;
    applyDesign(d);
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    // 1000 x 23 / 58.5 and 1000 x 35.5 / 58.5.
    EXPECT_NEAR(S(MAIN_COL_BASE_FEED, ION_NA), 393.1624, 1e-4);
    EXPECT_NEAR(S(MAIN_COL_BASE_FEED, ION_CL), 606.8376, 1e-4);
    EXPECT_EQ(S(MAIN_COL_BASE_FEED, ROW_PH), 7);
    EXPECT_EQ(S(MAIN_COL_BASE_FEED, ROW_TDS), 1000);
    EXPECT_NEAR(S(MAIN_COL_RAW_FEED, ION_NA), 393.1624, 1e-4);

    window().txtTDS[0].setText("");
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(services.messageBoxes.shown()[0].title, "recommendation");
    EXPECT_EQ(S(MAIN_COL_BASE_FEED, ION_NA), 0);
}

TEST_F(ProjectionTest, PretreatmentDoseReachesItsIonByMolarMass) {
    DesignPlan d = brackishDesign();
    d.ionAnalysis = true;
    applyDesign(d);
    auto& w = window();
    ensure(w.grdSSIons, 0, 2);
    platform::Grid& ions = w.grdSSIons[0].grid();
    ions.setNumber(IONS_COL_MGL, ION_NA, 700);
    ions.setNumber(IONS_COL_MGL, ION_CL, 1000);
    ions.setNumber(IONS_COL_MGL, ION_HCO3, 200);
    w.grdSSScale.grid().setNumber(SCALE_COL_ADJUSTED, 6, 150);
    w.grdSSScale.grid().setNumber(SCALE_COL_ADJUSTED, 1, 6.5);
    setCheck(w.chkScale[0], false);
    setCheck(w.chkScale[1], true);
    w.cboDoChem.setListIndex(1); // HCl
    w.txtChemDoRate.setText("12.5");
    w.txtChemConce.setText("32");
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_PASS_FEED(1));
    const double before = S(MAIN_COL_PASS_FEED(1), ION_CL);
    gResult::mFeedIonReSet(2, MAIN_COL_PASS_FEED(1));
    // 12.5 mg/L of 32 % HCl carry 12.5 x 0.32 x 35.45 / 36.46 mg/L of chloride.
    EXPECT_NEAR(S(MAIN_COL_PASS_FEED(1), ION_CL) - before, 12.5 * 0.32 * 35.45 / 36.46, 1e-4);
    EXPECT_EQ(S(MAIN_COL_PASS_FEED(1), ROW_PH), 6.5);
    // The adjusted feed's carbon (150 mg/L HCO3 alone) split at pH 6.5 with the feed's own constants: the
    // column reads the target (HCO3 kept to 4 decimals: 1e-4).
    const double carbon = S(MAIN_COL_PASS_FEED(1), ION_HCO3) / 61 + S(MAIN_COL_PASS_FEED(1), ION_CO3) / 60 +
                          S(MAIN_COL_PASS_FEED(1), ION_CO2) / 44;
    EXPECT_NEAR(carbon, 150.0 / 61, 1e-5);
    EXPECT_NEAR(
        gCalcIon::mCalcStreamPH(MAIN_COL_PASS_FEED(1), main(), S(MAIN_COL_PASS_FEED(1), ROW_TEMP)).value, 6.5,
        1e-4);

    // A dose below zero, as an older project may hold it, takes no chloride out of the feed.
    w.txtChemDoRate.setText("-14.33");
    gResult::mFeedIonReSet(1, MAIN_COL_PASS_FEED(1));
    gResult::mFeedIonReSet(2, MAIN_COL_PASS_FEED(1));
    EXPECT_EQ(S(MAIN_COL_PASS_FEED(1), ION_CL), before);
}

TEST_F(ProjectionTest, SecondPassAdjustmentIsAPercentageAndReachesThePassTwoFeed) {
    DesignPlan d = twoPassDesign();
    d.ionAnalysis = true;
    d.feedTds = 1921.8;
    d.passes[0] = brackishDesign().passes[0];
    d.feedGpm = 400;
    d.splitGpm = 0;
    applyDesign(d);
    putWellWater();
    auto& w = window();
    setCheck(w.chkSystem[5], true);
    w.cboSysChem[0].setListIndex(2); // NaOH
    w.txtSys2ndAdjusted.setText("8.5");
    w.txtSys2ndConc.setText("50");
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();
    EXPECT_FALSE(flagged(2));
    const double dose = w.txtSys2ndChemDoRate.text().empty() ? 0 : std::stod(w.txtSys2ndChemDoRate.text());
    EXPECT_GT(dose, 0.0);
    // The pass-2 feed before the pass carries the sodium of the pass-1 permeate and of the dose
    // (50 % NaOH: 22.99 / 40 of the pure chemical).
    EXPECT_NEAR(S(MAIN_COL_BEFORE_FEED(2), ION_NA) - S(MAIN_COL_PASS_PROD(1), ION_NA),
                dose * 0.5 * 22.99 / 40.0,
                1e-3); // the stream table keeps 4 decimals
    EXPECT_GT(S(MAIN_COL_BEFORE_FEED(2), ROW_PH), 8.0);

    w.txtSys2ndConc.setText("fifty");
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();
    EXPECT_TRUE(flagged(2));
    EXPECT_EQ(services.messageBoxes.shown().back().text.rfind("The 2nd pass pH adjustment", 0), 0u);
}

TEST_F(ProjectionTest, LargePermeateBackPressureStillConverges) {
    DesignPlan d = brackishDesign();
    for (auto& a : d.passes[0].arrays)
        a.backPsi = 80;
    run(d);
    EXPECT_FALSE(flagged(1));
    const double withBack = S(MAIN_COL_PASS_FEED(1), ROW_PRESSURE);
    const double tdsWithBack = S(MAIN_COL_PASS_PROD(1), ROW_TDS);
    run(brackishDesign());
    EXPECT_GT(withBack, S(MAIN_COL_PASS_FEED(1), ROW_PRESSURE) + 60);
    EXPECT_GT(tdsWithBack, S(MAIN_COL_PASS_PROD(1), ROW_TDS)); // the same water flux, less pressure on salt
}

TEST_F(ProjectionTest, RecycleLargerThanTheConcentrateIsRecordedAndCreatesNoWater) {
    // A pass asked for more permeate than its feed: the recycle loop is drained below what it returns.
    DesignPlan d = brackishDesign();
    d.passes[0].recycleFrom = 2;
    d.passes[0].recycleTo = 1;
    d.passes[0].recycleGpm = 100;
    applyDesign(d);
    window().grdSSPass.grid().setNumber(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 450);
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();
    EXPECT_TRUE(hasError("CALC_OVERFLOW_RECIRC_ERROR_PASS1"));
    EXPECT_TRUE(flagged(1));
    const platform::Grid& arrays = window().grdSSpArray.grid();
    EXPECT_GE(arrays.numberOr(STREAM_COL_CONC(2), ROW_FLOW, -1), 0.0);
    EXPECT_LE(S(MAIN_COL_RECYC(1), ROW_FLOW), S(MAIN_COL_PASS_CONC(1), ROW_FLOW) + 1e-9);
    EXPECT_LE(S(MAIN_COL_PASS_PROD(1), ROW_FLOW), 400.0 + 1e-6); // no water made
}

TEST_F(ProjectionTest, SystemOptionsKeepEveryStreamSound) {
    // Each option on the two-pass design: the run completes, nothing is flagged, no flow is negative and
    // the product is the last pass's permeate with what is mixed into it.
    struct Option {
        const char* what;
        void (*apply)(ProjectionTest&, DesignPlan&);
    };
    const Option options[] = {
        {"blending",
         [](ProjectionTest& t, DesignPlan& d) {
             d.passes[0].blendGpm = 5;
             d.passes[1].blendGpm = 3;
             applyDesign(d);
             setCheck(t.window().chkSystem[2], true);
         }},
        {"concentrate recycle",
         [](ProjectionTest& t, DesignPlan& d) {
             applyDesign(d);
             setCheck(t.window().chkSystem[9], true);
         }},
        {"post treatment",
         [](ProjectionTest& t, DesignPlan& d) {
             applyDesign(d);
             auto& w = t.window();
             setCheck(w.chkSystem[6], true);
             w.cboSysChem[1].setListIndex(0);
             w.txtSysPostAdjusted.setText("7.8");
             w.txtSysPostConc.setText("98");
         }},
    };
    for (const Option& o : options) {
        SCOPED_TRACE(o.what);
        DesignPlan d = twoPassDesign();
        d.ionAnalysis = true;
        o.apply(*this, d);
        putWellWater();
        clearForRun();
        gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
        gResult::mResult();
        for (int c = 1; c <= MAIN_COLS; ++c) {
            if (c == MAIN_COL_UNIT) continue;
            EXPECT_GE(S(c, ROW_FLOW), 0.0) << "column " << c;
        }
        EXPECT_TRUE(services.messageBoxes.shown().empty());
        EXPECT_FALSE(flagged(1));
        EXPECT_FALSE(flagged(2));
        EXPECT_GT(S(MAIN_COL_SYS_PROD, ROW_FLOW), 100.0);
    }
}

TEST_F(ProjectionTest, PretreatmentFeedsPassOneOnlyAndPassTwoTakesItsOwnAdjustment) {
    // Feed pH adjustment with 32 % HCl before pass 1 and 50 % NaOH before pass 2 to pH 8.5.
    DesignPlan d = twoPassDesign();
    d.ionAnalysis = true;
    d.feedTds = 1921.8;
    d.passes[0] = brackishDesign().passes[0];
    d.feedGpm = 400;
    d.splitGpm = 0;
    applyDesign(d);
    putWellWater();
    auto& w = window();
    platform::Grid& scale = w.grdSSScale.grid();
    const double adjusted[][2] = {{1, 6.5}, {6, 150}, {7, 0.05}, {8, 80}}; // pH, HCO3, CO3, CO2
    for (const auto& [row, value] : adjusted)
        scale.setNumber(SCALE_COL_ADJUSTED, static_cast<int>(row), value);
    setCheck(w.chkScale[1], true);
    w.cboDoChem.setListIndex(1); // HCl
    w.txtChemDoRate.setText("40");
    w.txtChemConce.setText("32");
    setCheck(w.chkSystem[5], true);
    w.cboSysChem[0].setListIndex(2); // NaOH
    w.txtSys2ndAdjusted.setText("8.5");
    w.txtSys2ndConc.setText("50");
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();
    ASSERT_TRUE(services.messageBoxes.shown().empty());
    ASSERT_FALSE(flagged(1));
    ASSERT_FALSE(flagged(2));

    // The pass-1 feed carries the pretreatment dose once: 40 mg/L of 32 % HCl bring
    // 40 x 0.32 x 35.45 / 36.46 mg/L of chloride (the stream table keeps 4 decimals).
    EXPECT_NEAR(S(MAIN_COL_PASS_FEED(1), ION_CL) - S(MAIN_COL_BEFORE_FEED(1), ION_CL),
                40 * 0.32 * 35.45 / 36.46, 1e-3);
    // It holds the adjusted feed's carbon, as the scaling table keeps it (CO3 at its one decimal), and
    // reads its pH, 6.5 (the carbonate to 4 decimals: 1e-4).
    const double carbon = S(MAIN_COL_PASS_FEED(1), ION_HCO3) / 61 + S(MAIN_COL_PASS_FEED(1), ION_CO3) / 60 +
                          S(MAIN_COL_PASS_FEED(1), ION_CO2) / 44;
    EXPECT_NEAR(carbon,
                scale.numberOr(SCALE_COL_ADJUSTED, 6, 0) / 61 +
                    scale.numberOr(SCALE_COL_ADJUSTED, 7, 0) / 60 +
                    scale.numberOr(SCALE_COL_ADJUSTED, 8, 0) / 44,
                1e-5);
    EXPECT_NEAR(S(MAIN_COL_PASS_FEED(1), ROW_PH), 6.5, 1e-4);

    // The pass-2 feed is the pass-1 product with pass 2's recycle, adjusted with caustic: its chloride is
    // that mix (no acid of the raw feed's pretreatment), its sodium is raised and its pH is near 8.5.
    const double q14 = S(MAIN_COL_PASS1_LAST_PROD, ROW_FLOW), q18 = S(MAIN_COL_RECYC(2), ROW_FLOW);
    auto mixed = [&](int ion) {
        return (q14 * S(MAIN_COL_PASS1_LAST_PROD, ion) + q18 * S(MAIN_COL_RECYC(2), ion)) / (q14 + q18);
    };
    EXPECT_NEAR(S(MAIN_COL_PASS_FEED(2), ION_CL), mixed(ION_CL), 1e-3);
    EXPECT_GT(S(MAIN_COL_PASS_FEED(2), ION_NA), mixed(ION_NA) + 1e-2);
    EXPECT_NEAR(S(MAIN_COL_PASS_FEED(2), ROW_PH), 8.5, 0.3);
}

TEST_F(ProjectionTest, ProductStreamsFollowTheirWorkedExamples) {
    // Pass-1 permeate 20 gpm with 10 mg/L Na and a pass-1 blend of 5 gpm with 400 mg/L Na: the pass-1
    // product holds 25 gpm with (20 x 10 + 5 x 400) / 25 = 88 mg/L Na, and with one pass it is the system
    // product.
    auto& s = main();
    auto put = [&](int col, double gpm, double na) {
        s.setNumber(col, ROW_FLOW, gpm);
        s.setNumber(col, ION_NA, na);
        s.setNumber(col, ION_NA + ROW_ION_COPY, na);
        s.setNumber(col, ROW_TEMP, 25);
    };
    clearForRun();
    s.setNumber(MAIN_COL_RAW_FEED, ROW_TEMP, 25);
    put(MAIN_COL_PASS_PROD(1), 20, 10);
    put(MAIN_COL_BLEND(1), 5, 400);
    gResult::mResultWaterChem(1, 0, 0);
    EXPECT_NEAR(S(MAIN_COL_PASS1_LAST_PROD, ROW_FLOW), 25, 1e-9);
    EXPECT_NEAR(S(MAIN_COL_PASS1_LAST_PROD, ION_NA), 88, 1e-4); // the stream table keeps 4 decimals
    for (int r = 1; r <= ROW_TDS; ++r)
        EXPECT_EQ(S(MAIN_COL_SYS_PROD, r), S(MAIN_COL_PASS1_LAST_PROD, r)) << r;

    // Pass-2 permeate 10 gpm with 1 mg/L Na and a pass-2 blend of 2 gpm from a pass-1 product of 12 gpm
    // with 30 mg/L Na: the product holds 12 gpm with (10 x 1 + 2 x 30) / 12 = 5.8333 mg/L Na, and the
    // pass-1 product and the pass-2 feed are each 2 gpm lower.
    clearForRun();
    s.setNumber(MAIN_COL_RAW_FEED, ROW_TEMP, 25);
    put(MAIN_COL_PASS_PROD(1), 12, 30);
    put(MAIN_COL_PASS_PROD(2), 10, 1);
    put(MAIN_COL_BLEND(2), 2, 0);
    gResult::mResultWaterChem(2, 0, 0);
    EXPECT_NEAR(S(MAIN_COL_PASS2_LAST_PROD, ROW_FLOW), 12, 1e-9);
    EXPECT_NEAR(S(MAIN_COL_PASS2_LAST_PROD, ION_NA), 70.0 / 12.0, 1e-4);
    EXPECT_NEAR(S(MAIN_COL_PASS1_LAST_PROD, ROW_FLOW), 10, 1e-9);
    EXPECT_NEAR(S(MAIN_COL_PASS_FEED(2), ROW_FLOW), 10, 1e-9);
    EXPECT_NEAR(S(MAIN_COL_SYS_PROD, ION_NA), 70.0 / 12.0, 1e-4);
}
