#pragma once
// The profile types of the stiffener and the ring frame, one entry a type:
// what every part of the program knows of a type (list and menu texts,
// shape, sketch, where its dimensions come from, which dimensions its
// formulas use, its local-buckling and tripping rules, its caption). What
// follows from the shape (the dimensions used, the rules, the caption
// prefixes) is written once a shape, in RulesOfShape, and every entry of
// that shape takes it from there. A new type is a new code in ProfileType
// and a new entry here; the checks below
// refuse to build while the table and the codes differ, and every switch
// over ProfileShape, ProfileSource or ProfileSketchKind has no default, so
// the compiler names a case a new shape leaves out.

#include <cstdint>
#include <iterator>

#include "calc/design_state.h"

namespace tamrel {

// The cross-section family of a type: its section formulas, icon, caption
// layout, dialog rows and report block.
enum class ProfileShape : std::uint8_t { Angle, Tee, Flatbar, BulbFlat, RHS, Trapezoid, I };

// Where a type's dimensions come from: a row of one of the rolled-section
// tables, or the member's built-up set of the type.
enum class ProfileSource : std::uint8_t { LTable, TTable, FlatbarTable, BulbFlatTable, BuiltUp };

// The profile sketch of a type's dialog and report section (the L built up
// has a sketch of its own, the T and the flat bar share theirs).
enum class ProfileSketchKind : std::uint8_t {
  L,
  LBuiltUp,
  T,
  Flatbar,
  BulbFlat,
  RHS,
  Trapezoid,
  I
};

// The web slenderness limit of the local-buckling check (DNV-RP-C202 ch. 3.10).
enum class WebLimit : std::uint8_t {
  Flanged,  // h <= 1.35 tw sqrt(E / fy)
  FlatBar,  // h <= 0.4 tw sqrt(E / fy)
  None,     // closed or trapezoidal profiles
};

// What a type's shape decides, the same for the table and the built-up
// type of one shape.
struct ProfileShapeRules {
  const char* captionPrefix;  // profile caption: "L200x90x9.0x12.0"
  const char* reportPrefix;   // type line of the report: " L200x90x9.0x12.0"
  // Dimensions the formulas use besides H and tw, which every type uses: the
  // flat bar uses neither B nor tf; the box and the trapezoid take tf = tw.
  // The bulb flat's B and tf are those of its equivalent angle.
  bool usesB;
  bool usesTf;
  // The lookup thickness of the yield strength is the larger of tw and tf
  // (tf on a tie); otherwise tw.
  bool lookupTakesFlange;
  WebLimit webLimit;
  bool flangeLimit;  // bf <= 0.4 tf sqrt(E / fy) (and for ring frames ef / tw)
  // Checked for tripping (torsional buckling, ch. 3.9) as a stiffener and as
  // a ring frame; a type that is not keeps fT = fy.
  bool stiffTripping;
  bool ringTripping;
  // The rotational restraint of the tripping check counts the web height
  // below the flange (H - tf) rather than H.
  bool restraintBelowFlange;
};

constexpr ProfileShapeRules RulesOfShape(ProfileShape shape) {
  switch (shape) {
    case ProfileShape::Angle:
      return {.captionPrefix = "L",
              .reportPrefix = " L",
              .usesB = true,
              .usesTf = true,
              .lookupTakesFlange = true,
              .webLimit = WebLimit::Flanged,
              .flangeLimit = true,
              .stiffTripping = true,
              .ringTripping = true,
              .restraintBelowFlange = true};
    case ProfileShape::Tee:
      return {.captionPrefix = "T",
              .reportPrefix = " T",
              .usesB = true,
              .usesTf = true,
              .lookupTakesFlange = true,
              .webLimit = WebLimit::Flanged,
              .flangeLimit = true,
              .stiffTripping = true,
              .ringTripping = true,
              .restraintBelowFlange = true};
    case ProfileShape::Flatbar:
      return {.captionPrefix = "Fb",
              .reportPrefix = " Fb",
              .usesB = false,
              .usesTf = false,
              .lookupTakesFlange = false,
              .webLimit = WebLimit::FlatBar,
              .flangeLimit = false,
              .stiffTripping = true,
              .ringTripping = true,
              .restraintBelowFlange = false};
    case ProfileShape::BulbFlat:
      return {.captionPrefix = "BF ",
              .reportPrefix = " BF ",
              .usesB = true,
              .usesTf = true,
              .lookupTakesFlange = false,
              .webLimit = WebLimit::Flanged,
              .flangeLimit = false,
              .stiffTripping = true,
              .ringTripping = true,
              .restraintBelowFlange = false};
    case ProfileShape::RHS:
      return {.captionPrefix = "RHS",
              .reportPrefix = " RHS",
              .usesB = true,
              .usesTf = false,
              .lookupTakesFlange = false,
              .webLimit = WebLimit::None,
              .flangeLimit = false,
              .stiffTripping = false,
              .ringTripping = false,
              .restraintBelowFlange = false};
    case ProfileShape::Trapezoid:
      return {.captionPrefix = "U",
              .reportPrefix = " Trapez ",
              .usesB = true,
              .usesTf = false,
              .lookupTakesFlange = false,
              .webLimit = WebLimit::None,
              .flangeLimit = false,
              .stiffTripping = false,
              .ringTripping = false,
              .restraintBelowFlange = false};
    case ProfileShape::I:
      return {.captionPrefix = "I",
              .reportPrefix = " I",
              .usesB = true,
              .usesTf = true,
              .lookupTakesFlange = true,
              .webLimit = WebLimit::Flanged,
              .flangeLimit = true,
              .stiffTripping = false,
              .ringTripping = true,
              .restraintBelowFlange = false};
  }
  return {};
}

// What tells a type from the other type of its shape.
struct ProfileTypeEntry {
  std::int16_t code;  // ProfileType
  ProfileShape shape;
  ProfileSource source;
  ProfileSketchKind sketch;
  const char* stiffText;    // item of the stiffener's profile-type list
  const char* ringText;     // item of the ring frame's profile-type list
  const char* menuCaption;  // item of the Profiles menus (worded unlike the lists)
  const char* menuStiffItem;
  const char* menuRingItem;
  bool reportBuiltUpNote;  // the report's type line ends in " (built-up)"
};

// A type's entry with the rules of its shape.
struct ProfileTypeInfo : ProfileTypeEntry, ProfileShapeRules {};

constexpr ProfileTypeInfo WithShapeRules(const ProfileTypeEntry& entry) {
  return {entry, RulesOfShape(entry.shape)};
}

inline constexpr ProfileTypeInfo kProfileTypes[] = {
    WithShapeRules({.code = kLTable,
                    .shape = ProfileShape::Angle,
                    .source = ProfileSource::LTable,
                    .sketch = ProfileSketchKind::L,
                    .stiffText = "L-table",
                    .ringText = "L-table",
                    .menuCaption = "&L-table",
                    .menuStiffItem = "mnustiffl",
                    .menuRingItem = "mnugirdl",
                    .reportBuiltUpNote = false}),
    WithShapeRules({.code = kLBuiltUp,
                    .shape = ProfileShape::Angle,
                    .source = ProfileSource::BuiltUp,
                    .sketch = ProfileSketchKind::LBuiltUp,
                    .stiffText = "L-built up",
                    .ringText = "L-built up",
                    .menuCaption = "L built-up",
                    .menuStiffItem = "mnustifflb",
                    .menuRingItem = "mnugirdlb",
                    .reportBuiltUpNote = true}),
    WithShapeRules({.code = kTTable,
                    .shape = ProfileShape::Tee,
                    .source = ProfileSource::TTable,
                    .sketch = ProfileSketchKind::T,
                    .stiffText = "T-table",
                    .ringText = "T-table",
                    .menuCaption = "&T-table",
                    .menuStiffItem = "mnustifft",
                    .menuRingItem = "mnugirdt",
                    .reportBuiltUpNote = false}),
    WithShapeRules({.code = kTBuiltUp,
                    .shape = ProfileShape::Tee,
                    .source = ProfileSource::BuiltUp,
                    .sketch = ProfileSketchKind::T,
                    .stiffText = "T-built up",
                    .ringText = "T-built up",
                    .menuCaption = "T built-up",
                    .menuStiffItem = "mnustifftb",
                    .menuRingItem = "mnugirdtb",
                    .reportBuiltUpNote = false}),
    WithShapeRules({.code = kFlatbarTable,
                    .shape = ProfileShape::Flatbar,
                    .source = ProfileSource::FlatbarTable,
                    .sketch = ProfileSketchKind::Flatbar,
                    .stiffText = "Flatbar-table",
                    .ringText = "Flatbar-table",
                    .menuCaption = "Flatbar table",
                    .menuStiffItem = "mnustifff",
                    .menuRingItem = "mnugirdf",
                    .reportBuiltUpNote = false}),
    WithShapeRules({.code = kFlatbarBuiltUp,
                    .shape = ProfileShape::Flatbar,
                    .source = ProfileSource::BuiltUp,
                    .sketch = ProfileSketchKind::Flatbar,
                    .stiffText = "Flatbar-built up",
                    .ringText = "Flatbar-built up",
                    .menuCaption = "Flatbar built-up",
                    .menuStiffItem = "mnustiffflb",
                    .menuRingItem = "mnugirdfb",
                    .reportBuiltUpNote = false}),
    WithShapeRules({.code = kBulbFlat,
                    .shape = ProfileShape::BulbFlat,
                    .source = ProfileSource::BulbFlatTable,
                    .sketch = ProfileSketchKind::BulbFlat,
                    .stiffText = "Bulb Flat",
                    .ringText = "Bulb Flat",
                    .menuCaption = "Bulb Flat",
                    .menuStiffItem = "mnustiffhp",
                    .menuRingItem = "mnugirdhp",
                    .reportBuiltUpNote = false}),
    WithShapeRules({.code = kRHS,
                    .shape = ProfileShape::RHS,
                    .source = ProfileSource::BuiltUp,
                    .sketch = ProfileSketchKind::RHS,
                    .stiffText = "RHS",
                    .ringText = "RHS",
                    .menuCaption = "RHS",
                    .menuStiffItem = "mnustiffrhs",
                    .menuRingItem = "mnugirdrhs",
                    .reportBuiltUpNote = false}),
    WithShapeRules({.code = kTrapezProfile,
                    .shape = ProfileShape::Trapezoid,
                    .source = ProfileSource::BuiltUp,
                    .sketch = ProfileSketchKind::Trapezoid,
                    .stiffText = "Trapez-profile",
                    .ringText = "Trapez-profile",
                    .menuCaption = "Trapez-profile",
                    .menuStiffItem = "mnustiffu",
                    .menuRingItem = "mnugirdu",
                    .reportBuiltUpNote = false}),
    WithShapeRules({.code = kIBuiltUp,
                    .shape = ProfileShape::I,
                    .source = ProfileSource::BuiltUp,
                    .sketch = ProfileSketchKind::I,
                    .stiffText = "I-built up",
                    .ringText = "I-profile",
                    .menuCaption = "I built-up",
                    .menuStiffItem = "mnustiffib",
                    .menuRingItem = "mnugirdib",
                    .reportBuiltUpNote = false}),
};

// One entry a code, in code order: a code added to ProfileType without its
// entry (or an entry without its code) does not build.
static_assert(std::size(kProfileTypes) == kProfileTypeCount,
              "every profile type code needs its entry in kProfileTypes");
consteval bool EntriesInCodeOrder() {
  for (int code = 0; code < kProfileTypeCount; ++code) {
    if (kProfileTypes[code].code != code) return false;
  }
  return true;
}
static_assert(EntriesInCodeOrder(), "kProfileTypes holds the entry of code i at index i");

// The entry of a profile type code (IsProfileType(code) must hold).
constexpr const ProfileTypeInfo& ProfileTypeOf(int code) {
  return kProfileTypes[code];
}

}  // namespace tamrel
