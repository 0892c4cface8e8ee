/*
 * Maps profile icons to their resource names and ties each icon back to a profile shape and a
 * member. ProfileIconFor picks one of fourteen icons from a shape and a ring-frame flag.
 * ShapeOfIcon inverts it by scanning kProfileTypes and testing both icons of each entry's shape.
 * IsRingFrameIcon sends the shape found back through the ring-frame branch of ProfileIconFor.
 */
#include "calc/window.h"

#include "calc/profile_types.h"

namespace tamrel {

const char* ProfileIconName(ProfileIcon icon) {
  switch (icon) {
    case ProfileIcon::stiff_l: return "ico_stiff_l";
    case ProfileIcon::stiff_t: return "ico_stiff_t";
    case ProfileIcon::stiff_f: return "ico_stiff_f";
    case ProfileIcon::stiff_hp: return "ico_stiff_hp";
    case ProfileIcon::stiff_rhs: return "ico_stiff_rhs";
    case ProfileIcon::stiff_u: return "ico_stiff_u";
    case ProfileIcon::stiff_i: return "ico_stiff_i";
    case ProfileIcon::gird_l: return "ico_gird_l";
    case ProfileIcon::gird_t: return "ico_gird_t";
    case ProfileIcon::gird_f: return "ico_gird_f";
    case ProfileIcon::gird_hp: return "ico_gird_hp";
    case ProfileIcon::gird_rhs: return "ico_gird_rhs";
    case ProfileIcon::gird_u: return "ico_gird_u";
    case ProfileIcon::gird_i: return "ico_gird_i";
  }
  // An icon value outside the enumeration gets an empty name.
  return "";
}

ProfileIcon ProfileIconFor(ProfileShape shape, bool ringFrame) {
  using enum ProfileIcon;
  switch (shape) {
    case ProfileShape::Angle: return ringFrame ? gird_l : stiff_l;
    case ProfileShape::Tee: return ringFrame ? gird_t : stiff_t;
    case ProfileShape::Flatbar: return ringFrame ? gird_f : stiff_f;
    case ProfileShape::BulbFlat: return ringFrame ? gird_hp : stiff_hp;
    case ProfileShape::RHS: return ringFrame ? gird_rhs : stiff_rhs;
    case ProfileShape::Trapezoid: return ringFrame ? gird_u : stiff_u;
    case ProfileShape::I: return ringFrame ? gird_i : stiff_i;
  }
  // A shape value outside the enumeration falls back to the stiffener's angle icon.
  return stiff_l;
}

// The inverse of ProfileIconFor, so that the two cannot disagree.
ProfileShape ShapeOfIcon(ProfileIcon icon) {
  // A shape that no entry of kProfileTypes carries is never found, so its icons fall back to
  // Angle.
  for (const ProfileTypeInfo& type : kProfileTypes) {
    if (ProfileIconFor(type.shape, false) == icon || ProfileIconFor(type.shape, true) == icon) {
      return type.shape;
    }
  }
  return ProfileShape::Angle;
}

bool IsRingFrameIcon(ProfileIcon icon) {
  // A stiffener icon maps back to its shape, whose ring-frame icon differs from it, so the test
  // gives false.
  return ProfileIconFor(ShapeOfIcon(icon), true) == icon;
}

}  // namespace tamrel
