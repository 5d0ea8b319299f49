/*
 * Traces the text of an SVG path onto a Cairo context's current path and leaves the painting to
 * the caller. Tracer reads one command at a time and moves the pen; each step also leaves the
 * control point that a following S or T mirrors. Text it cannot read is reported through the
 * recipe value.
 */
#include "picture/SvgPath.h"

#include "recipe/Expression.h"

#include <complex>
#include <cstring>

namespace painter {
namespace {

using Point = std::complex<double>;

std::string textOf(const Value& path)
{
    const Value written = asFormula(path.source(), path).value_or(path).resolved();
    return interpolateNumbers(written.source(), written);
}

class Tracer {
public:
    Tracer(cairo_t* cr, const Value& path) : mContext(cr), mPath(path), mText(textOf(path)) {}

    void run()
    {
        char command = 0;
        while (skipSeparators()) {
            // Numbers without a letter repeat the last command, except that further pairs after M
            // are lines: M 0 0 10 0 10 10 draws two.
            if (std::isalpha(static_cast<unsigned char>(*mNext)))
                command = *mNext++;
            else if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (command == 'Z' || command == 'z')
                fail();
            // Fixed for the whole command, so all points of a relative curve count from where it
            // starts.
            mOrigin = std::islower(command) ? mPen : Point();
            step(static_cast<char>(std::toupper(command)));
        }
    }

private:
    [[noreturn]] void fail() const
    {
        mPath.fail("cannot read the path (M L H V C S Q T Z) from '" + std::string(mNext) + "' in '" + mText + "'");
    }

    bool skipSeparators()
    {
        mNext += std::strspn(mNext, " ,\n");
        return *mNext != '\0';
    }

    double number()
    {
        skipSeparators();
        char* end = nullptr;
        // Stops where a number can't go on, so 10-5 reads as 10 and then -5.
        const double value = std::strtod(mNext, &end);
        if (end == mNext)
            fail();
        mNext = end;
        return value;
    }

    // The braces matter: they fix the order of evaluation, so x is read before y.
    Point point() { return mOrigin + Point{number(), number()}; }

    void step(char command)
    {
        switch (command) {
        case 'M': mStart = mControl = mPen = point(); return cairo_move_to(mContext, mPen.real(), mPen.imag());
        case 'L': return line(point());
        case 'H': return line({mOrigin.real() + number(), mPen.imag()});
        case 'V': return line({mPen.real(), mOrigin.imag() + number()});
        case 'C': return cubic(point());
        // Mirrors the last control point at the pen: (8, 4) about (10, 0) gives (12, -4). After a
        // move, a line or a close it lies on the pen itself.
        case 'S': return cubic(2.0 * mPen - mControl);
        case 'Q': return quadratic(point());
        case 'T': return quadratic(2.0 * mPen - mControl);
        case 'Z': mControl = mPen = mStart; return cairo_close_path(mContext);
        default: fail();
        }
    }

    void line(Point end)
    {
        cairo_line_to(mContext, end.real(), end.imag());
        mControl = mPen = end;
    }

    void curve(Point first, Point second, Point end)
    {
        cairo_curve_to(mContext, first.real(), first.imag(), second.real(), second.imag(), end.real(), end.imag());
        mPen = end;
    }

    void cubic(Point first)
    {
        mControl = point();
        curve(first, mControl, point());
    }

    void quadratic(Point control)
    {
        // Kept as written, before conversion, so that a following T mirrors the right point.
        mControl = control;
        const Point end = point();
        // Cairo has only cubic curves; the same curve has its controls two thirds of the way to
        // the quadratic one. From 0 to 6 with control 3, they are 2 and 4.
        curve((mPen + 2.0 * control) / 3.0, (end + 2.0 * control) / 3.0, end);
    }

    cairo_t* mContext;
    const Value& mPath;
    const std::string mText;
    // Points into mText, which therefore has to be declared first.
    const char* mNext = mText.c_str();
    Point mOrigin;
    Point mStart;
    Point mPen;
    Point mControl;
};

} // namespace

void traceSvgPath(cairo_t* cr, const Value& path)
{
    Tracer(cr, path).run();
}

} // namespace painter
