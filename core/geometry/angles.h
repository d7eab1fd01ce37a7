#pragma once

#include "core/geometry/real_point.h"

// Angles of the plane geometry are degrees, counter-clockwise from the
// positive x axis; a direction angle lies in [0, 360).

constexpr double geometry_pi = 3.141592653589793;

double degrees_to_radians(double a);
double radians_to_degrees(double a);

// Direction in [0, 360) of the vector from q to p, whose length the caller
// gives (as a rule the radius of the circle p lies on); the direction is
// that of the vector even where p lies slightly off that length. A zero
// length or a zero vector has no direction and gives 0.
double direction_angle(const t_real_point& p, const t_real_point& q, double length);
double direction_angle_of(const t_real_point& p, const t_real_point& q);

double mirror_angle_about_y_axis(double a);
double mirror_angle_about_x_axis(double a);

// Degrees covered going from one direction angle to another, clockwise when
// direction is 1; angles equal within the tolerance give a full turn.
double arc_sweep_between(double from, double to, int direction, double tolerance);
