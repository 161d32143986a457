// Combines converters with *, /, Clone, copies and GetFactor, with arbitrary
// tags and factors and the catalogue's own converters, and converts through
// them, checking each answer against the arithmetic the interface promises.
//
// Input: a sequence of operations on a small stack of owned converters; each
// operation is a byte followed by its operands (values, tags, codes in the
// encodings of FuzzSupport.h).
#include <memory>
#include <typeinfo>

#include "FuzzSupport.h"

namespace {

using namespace fuzz;
using tu::ErrorCode;
using tu::GenericConverter;
using tu::LinearConverter;
using tu::UnitConverter;

// Reaches the protected tag helpers the way a derived converter would.
struct TagOps : UnitConverter {
    // All four helpers are static, so the derived struct gives access to the protected members
    // without an object ever being created.
    static bool Check(const int (&a)[7], const int (&b)[7]) { return CheckTag(a, b); }
    static void Copy(int (&to)[7], const int (&from)[7]) { CopyTag(to, from); }
    static void Add(int (&r)[7], const int (&a)[7], const int (&b)[7]) { AddTag(r, a, b); }
    static void Subtract(int (&r)[7], const int (&a)[7], const int (&b)[7]) {
        SubtractTag(r, a, b);
    }
};

// Exponents wrap in two's complement rather than overflow.
int WrapAdd(int a, int b) {
    // Signed overflow is undefined in C++, so the sum is formed in unsigned arithmetic, which
    // wraps: 2147483647 + 1 becomes -2147483648.
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// Compares the elements directly instead of calling the library, so that the library's own tag
// comparison can be checked against it in Tags.
bool SameTag(const int (&a)[7], const int (&b)[7]) {
    for (int i = 0; i < 7; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

bool IsGeneric(const UnitConverter& c) {
    return typeid(c) == typeid(GenericConverter);
}
bool IsLinear(const UnitConverter& c) {
    return typeid(c) == typeid(LinearConverter);
}

// One in the unit is its factor in SI (plus the offset for a linear unit).
double SiOf(const UnitConverter& c, double value) {
    double si = 0.0;
    // Passing the converter's own tag rules out a dimension mismatch, so any failure here is an
    // error.
    FUZZ_CHECK(c.ConvertFrom(value, si, c.GetDimTag()) == tu::eOk);
    return si;
}

// Bounds the memory one input can use; Push drops converters beyond this number.
const size_t kMaxStack = 16;

// A small stack machine driven by the input bytes. Converters made by one operation become
// operands of later ones, so products of products and clones of changed converters arise.
// Operations that find too few converters do nothing. It keeps a reference to the Input, which
// must outlive it.
class Machine {
public:
    explicit Machine(Input& in) : m_in(in) {}

    void Step() {
        // The remainder is 0 to 11; the first eleven have their own case and 11 falls to the
        // default, Tags.
        switch (m_in.U8() % 12) {
            case 0: {
                // Read in its own statement before the tag, which fixes the order in which the
                // input bytes are consumed.
                const double factor = Value(m_in);
                int tag[7];
                Tag(m_in, tag);
                Push(new GenericConverter(factor, tag));
                break;
            }
            case 1:
                Push(new GenericConverter(Value(m_in)));
                break;
            case 2: {
                // The lookup gives null for an unknown code. A converter that is found belongs to
                // the catalogue, so the stack takes a clone that it may delete.
                const UnitConverter* c = tu::UnitsConfig::GetInstance()->FindConverter(Code(m_in));
                if (c != nullptr)
                    Push(CheckedClone(*c));
                break;
            }
            case 3:
                Combine(true);
                break;
            case 4:
                Combine(false);
                break;
            case 5:
                if (!m_stack.empty())
                    Push(CheckedClone(*m_stack.back()));
                break;
            case 6:
                Factor();
                break;
            case 7:
                Conversions();
                break;
            case 8:
                Copies();
                break;
            case 9:
                if (!m_stack.empty())
                    m_stack.pop_back();
                break;
            case 10:
                if (m_stack.size() >= 2)
                    std::swap(m_stack[m_stack.size() - 1], m_stack[m_stack.size() - 2]);
                break;
            default:
                Tags();
                break;
        }
    }

private:
    void Push(UnitConverter* c) {
        // Ownership is taken before the size test, so a converter that finds the stack full is
        // deleted here instead of leaking.
        std::unique_ptr<UnitConverter> owned(c);
        if (m_stack.size() < kMaxStack)
            m_stack.push_back(std::move(owned));
    }

    UnitConverter* Top() { return m_stack.back().get(); }
    // Needs at least two entries, since size() - 2 would wrap around otherwise; callers test the
    // size first.
    UnitConverter* Second() { return m_stack[m_stack.size() - 2].get(); }

    // A clone is a new object of the same class that converts identically,
    // and deleting it leaves the original alone.
    UnitConverter* CheckedClone(const UnitConverter& c) {
        UnitConverter* clone = c.Clone();
        FUZZ_CHECK(clone != nullptr && clone != &c);
        FUZZ_CHECK(typeid(*clone) == typeid(c));
        FUZZ_CHECK(SameTag(clone->GetDimTag(), c.GetDimTag()));
        // The probe 0.0 shows a lost offset, 1.0 a wrong factor, and -3.5 adds a negative value
        // that is not a whole number.
        for (double probe : {0.0, 1.0, -3.5})
            FUZZ_CHECK(SameDouble(SiOf(*clone, probe), SiOf(c, probe)));
        return clone;
    }

    // Computes second * top or second / top. Both operands stay on the stack and the result is
    // pushed above them. The type test is needed for the casts below it.
    void Combine(bool multiply) {
        if (m_stack.size() < 2 || !IsGeneric(*Top()) || !IsGeneric(*Second()))
            return;
        const GenericConverter& a = static_cast<const GenericConverter&>(*Second());
        const GenericConverter& b = static_cast<const GenericConverter&>(*Top());
        const GenericConverter r = multiply ? a * b : a / b;
        FUZZ_CHECK(IsGeneric(r));
        for (int i = 0; i < 7; ++i) {
            const int expected = multiply ? WrapAdd(a.GetDimTag()[i], b.GetDimTag()[i])
                                          : WrapSub(a.GetDimTag()[i], b.GetDimTag()[i]);
            FUZZ_CHECK(r.GetDimTag()[i] == expected);
        }
        const double fa = SiOf(a, 1.0);
        const double fb = SiOf(b, 1.0);
        // The factors must combine just as the tags do. For factors 6 and 2 the product has factor
        // 12 and the quotient 3.
        FUZZ_CHECK(SameDouble(SiOf(r, 1.0), multiply ? fa * fb : fa / fb));
        Push(new GenericConverter(r));
    }

    // Asks for the factor from the top converter to the second. The output is preset to 4242.0 and
    // must keep that value through the null call and through any failure of the second call.
    void Factor() {
        if (m_stack.empty())
            return;
        const UnitConverter& a = *Top();
        double factor = 4242.0;
        FUZZ_CHECK(a.GetFactor(nullptr, factor) == tu::eFailed && factor == 4242.0);
        if (m_stack.size() < 2)
            return;
        const UnitConverter& b = *Second();
        const ErrorCode rc = a.GetFactor(&b, factor);
        const bool sameTag = SameTag(a.GetDimTag(), b.GetDimTag());
        if (rc != tu::eOk) {
            FUZZ_CHECK(rc == tu::eFailed && factor == 4242.0);
        }
        if (IsGeneric(a) && IsGeneric(b)) {
            FUZZ_CHECK(rc == (sameTag ? tu::eOk : tu::eFailed));
            if (rc == tu::eOk)
                FUZZ_CHECK(SameDouble(factor, SiOf(a, 1.0) / SiOf(b, 1.0)));
        } else if (IsLinear(a) && IsLinear(b)) {
            // Offsets compared as doubles: the SI value of 0 is the offset.
            const double oa = SiOf(a, 0.0);
            const double ob = SiOf(b, 0.0);
            // Plain == is used, so offsets of 0.0 and -0.0 count as equal, while a NaN offset
            // equals nothing and the call is expected to fail.
            FUZZ_CHECK(rc == (sameTag && oa == ob ? tu::eOk : tu::eFailed));
            if (rc == tu::eOk && SameDouble(SiOf(a, 1.0), SiOf(b, 1.0)))
                FUZZ_CHECK(SameDouble(factor, 1.0));
        } else {
            // A generic and a linear converter have no common factor, even when their dimensions
            // match.
            FUZZ_CHECK(rc == tu::eFailed);
        }
    }

    // Converts with a tag from the input and then with another converter as the target. The two
    // forms fail differently: the tag form leaves its output untouched, while the converter form
    // leaves the SI value in it.
    void Conversions() {
        if (m_stack.empty())
            return;
        const UnitConverter& c = *Top();
        const double value = Value(m_in);
        int tag[7];
        Tag(m_in, tag);
        const bool own = SameTag(tag, c.GetDimTag());

        double r = 999.0;
        ErrorCode rc = c.ConvertFrom(value, r, tag);
        FUZZ_CHECK(rc == (own ? tu::eOk : tu::eIncompatibleUnits));
        if (!own)
            FUZZ_CHECK(r == 999.0);
        else if (IsGeneric(c))
            FUZZ_CHECK(SameDouble(r, value * SiOf(c, 1.0)));

        r = 999.0;
        rc = c.ConvertTo(value, tag, r);
        FUZZ_CHECK(rc == (own ? tu::eOk : tu::eIncompatibleUnits));
        if (!own)
            FUZZ_CHECK(r == 999.0);
        else if (IsGeneric(c))
            FUZZ_CHECK(SameDouble(r, value / SiOf(c, 1.0)));

        // A missing target is refused before anything is written.
        r = 999.0;
        FUZZ_CHECK(c.ConvertFrom(value, r, nullptr) == tu::eIncompatibleUnits && r == 999.0);

        if (m_stack.size() < 2)
            return;
        const UnitConverter& target = *Second();
        const double si = SiOf(c, value);
        rc = c.ConvertFrom(value, r, &target);
        if (SameTag(c.GetDimTag(), target.GetDimTag())) {
            FUZZ_CHECK(rc == tu::eOk);
            // The direct conversion must equal the two separate steps, into SI with the source and
            // out of it with the target.
            double expected = 0.0;
            FUZZ_CHECK(target.ConvertTo(si, c.GetDimTag(), expected) == tu::eOk);
            FUZZ_CHECK(SameDouble(r, expected));
            if (IsGeneric(c) && IsGeneric(target))
                FUZZ_CHECK(SameDouble(r, value * SiOf(c, 1.0) / SiOf(target, 1.0)));
        } else {
            // A different dimension leaves the SI value in the result.
            FUZZ_CHECK(rc == tu::eIncompatibleUnits);
            FUZZ_CHECK(SameDouble(r, si));
        }
    }

    // Exercises copy construction and assignment within the same class, then assignment through
    // the base class.
    void Copies() {
        if (m_stack.empty())
            return;
        UnitConverter& c = *Top();
        if (IsGeneric(c)) {
            const GenericConverter& g = static_cast<const GenericConverter&>(c);
            GenericConverter copy(g);
            // Starts with a factor of 0.0, so an assignment that fails to copy the factor shows up
            // unless the source factor is 0.0 too.
            GenericConverter assigned(0.0);
            assigned = g;
            for (const GenericConverter* x : {&copy, &assigned}) {
                FUZZ_CHECK(SameTag(x->GetDimTag(), g.GetDimTag()));
                FUZZ_CHECK(SameDouble(SiOf(*x, 1.0), SiOf(g, 1.0)));
            }
        } else if (IsLinear(c)) {
            const LinearConverter& l = static_cast<const LinearConverter&>(c);
            LinearConverter copy(l);
            LinearConverter assigned(copy);
            assigned = l;
            for (const LinearConverter* x : {&copy, &assigned}) {
                FUZZ_CHECK(SameTag(x->GetDimTag(), l.GetDimTag()));
                FUZZ_CHECK(SameDouble(SiOf(*x, 1.0), SiOf(l, 1.0)));
                FUZZ_CHECK(SameDouble(SiOf(*x, 0.0), SiOf(l, 0.0)));
            }
        }
        if (m_stack.size() < 2)
            return;
        // The base assignment copies the tag alone and keeps the numbers.
        const double before = SiOf(c, 1.0);
        // The reference to the base type selects the base class's assignment operator. The top
        // converter keeps its place on the stack with a new dimension and its old numbers, and
        // later operations work on it in that state.
        UnitConverter& base = c;
        base = *Second();
        FUZZ_CHECK(SameTag(c.GetDimTag(), Second()->GetDimTag()));
        FUZZ_CHECK(SameDouble(SiOf(c, 1.0), before));
    }

    // Checks the tag helpers on two arbitrary tags, with exponents large enough to wrap. It uses
    // no converter from the stack, so it also runs when the stack is empty.
    void Tags() {
        int a[7];
        int b[7];
        Tag(m_in, a);
        Tag(m_in, b);
        int r[7];
        TagOps::Add(r, a, b);
        for (int i = 0; i < 7; ++i)
            FUZZ_CHECK(r[i] == WrapAdd(a[i], b[i]));
        TagOps::Subtract(r, a, b);
        for (int i = 0; i < 7; ++i)
            FUZZ_CHECK(r[i] == WrapSub(a[i], b[i]));
        TagOps::Copy(r, a);
        FUZZ_CHECK(SameTag(r, a) && TagOps::Check(r, a));
        FUZZ_CHECK(TagOps::Check(a, b) == SameTag(a, b));
        // The order is strict and total.
        FUZZ_CHECK(!(tu::TagLess(a, b) && tu::TagLess(b, a)));
        FUZZ_CHECK(tu::TagLess(a, b) || tu::TagLess(b, a) || SameTag(a, b));
    }

    Input& m_in;
    // The last element is the top. The unique_ptr deletes each converter when it is popped or when
    // the machine goes away.
    std::vector<std::unique_ptr<UnitConverter> > m_stack;
};

}  // namespace

// Runs operations on one machine until the input is used up, and at least one operation even for
// empty input. Each call starts with an empty stack, so an input replays the same way on its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    Machine machine(in);
    do {
        machine.Step();
    } while (in.More());
    return 0;
}
