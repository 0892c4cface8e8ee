#pragma once
// The figures of the edition of DNV-RP-C202 the checks follow (with the WSD
// factors of DNV-OS-C201): material factors by design format, Poisson's
// ratio, and the limits past which a cylinder counts as long. Every check
// reads them from here, so a new edition of the rule changes this file.

namespace tamrel::rule {

// Poisson's ratio of steel.
inline constexpr double kPoisson = 0.3;

// LRFD format: the material factor gamma_M by the reduced shell slenderness
// lamdas (eq. 3.1.1): kGammaMStocky below kStockySlenderness,
// kGammaMBase + kGammaMSlope lamdas up to kSlenderSlenderness,
// kGammaMSlender beyond.
inline constexpr double kStockySlenderness = 0.5;
inline constexpr double kSlenderSlenderness = 1.0;
inline constexpr double kGammaMStocky = 1.15;
inline constexpr double kGammaMBase = 0.85;
inline constexpr double kGammaMSlope = 0.60;
inline constexpr double kGammaMSlender = 1.45;

// WSD format: a fixed material factor, and the factor beta by the same
// slenderness bounds: kBetaStocky, kBetaBase - kBetaSlope lamdas,
// kBetaSlender.
inline constexpr double kGammaMWSD = 1.15;
inline constexpr float kBetaStocky = 1.0f;
inline constexpr double kBetaBase = 1.2;
inline constexpr double kBetaSlope = 0.4;
inline constexpr float kBetaSlender = 0.8f;

// The stiffener check (ch. 3.6.3) in either format, and the column check
// (ch. 3.8) in the WSD format: a fixed material factor with beta 1.
inline constexpr double kGammaMStiffener = 1.15;
inline constexpr float kBetaFixed = 1.0f;

// Long cylinders (ch. 3.4.2): past l / r > kLongShearLimit sqrt(r / t) the
// shear strength is kLongCylinderFactor E (t / r)^1.5, past
// l / r > kLongHoopLimit sqrt(r / t) the hoop strength
// kLongCylinderFactor E (t / r)^2.
inline constexpr double kLongShearLimit = 3.85;
inline constexpr double kLongHoopLimit = 2.25;
inline constexpr double kLongCylinderFactor = 0.25;

}  // namespace tamrel::rule
