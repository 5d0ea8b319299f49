/*
 * Prints points, sizes, rectangles and colours as readable text; a rectangle reuses the operators
 * for its size and origin.
 */
#include "engine/Geometry.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, Vec2 point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, Vec3 point)
{
    return out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

std::ostream& operator<<(std::ostream& out, Size size)
{
    return out << size.width << " x " << size.height;
}

std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << rect.size() << " at " << rect.origin();
}

std::ostream& operator<<(std::ostream& out, Color color)
{
    // The unary plus promotes a character-sized channel to int, so 65 prints as 65 and not as A.
    return out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

} // namespace engine
