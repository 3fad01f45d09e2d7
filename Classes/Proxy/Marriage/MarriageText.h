/*
 * Names the texts that weddings and divorces show; each number must match its row in the table.
 */
#pragma once

/// Rows of the texts table.
enum class MarriageText {
    ChooseCeremony = 191,
    Married = 192,
    NotMarried = 193,
    Divorced = 194,
    NotDivorced = 195,
    NoCeremonyChosen = 196,
    Proposal = 197,
    DivorceAsked = 198,
    ConfirmPrice = 199,
    DivorceAlone = 200,
    DivorceByConsent = 201,
    DivorceCost = 202,
};
