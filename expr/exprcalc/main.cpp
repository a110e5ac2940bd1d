// exprcalc: compiles and evaluates expressions from the command line.
//
//   exprcalc [--type] [--functions] [NAME=VALUE...] [--] EXPRESSION...
//
// Each expression gets a fresh parser and prints one line: its value's text,
// with --type prefixed by the value's kind ("double 24"), or
// "error CODE POS: MESSAGE". Leading NAME=VALUE arguments assign variables
// (VALUE is itself an expression); "--" ends them. --functions offers the
// built-in functions (Sqrt, Abs, Min, Max, ...). Exit status: 0 when every
// expression evaluated, 1 when one failed, 2 for a usage error.
#include "calc_session.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

using namespace zx::expr;

namespace {

void Usage(FILE* out)
{
    std::fputs("usage: exprcalc [--type] [--functions] [NAME=VALUE...] [--] EXPRESSION...\n"
               "Evaluates each EXPRESSION and prints its value, one line each.\n"
               "  --type       prefix each value with its type (int32, int64, double, boolean, empty)\n"
               "  --functions  offer the built-in functions Abs, Sqrt, Min, Max, Round, Trunc,\n"
               "               Sin, Cos, Tan, ArcTan, Ln, Exp\n"
               "  NAME=VALUE   assign a variable before the expressions (VALUE is an expression)\n",
        out);
}

// NAME=VALUE with NAME an identifier.
bool IsAssignment(std::string_view arg, std::string_view& name, std::string_view& value)
{
    std::size_t eq = arg.find('=');
    if (eq == 0 || eq == std::string_view::npos) return false;
    for (std::size_t i = 0; i < eq; ++i) {
        char c = arg[i];
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
    }
    name = arg.substr(0, eq);
    value = arg.substr(eq + 1);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    bool showType = false;
    TCalcSession session;
    int i = 1;
    for (; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name, value;
        if (arg == "--type") {
            showType = true;
        } else if (arg == "--functions") {
            session.OfferBuiltIns();
        } else if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        } else if (arg == "--") {
            ++i;
            break;
        } else if (IsAssignment(arg, name, value)) {
            try {
                session.Assign(name, value);
            } catch (const EExpressionError& e) {
                std::fprintf(stderr, "exprcalc: %.*s: error %d %d: %.*s\n", static_cast<int>(arg.size()),
                    arg.data(), e.ErrorCode(), e.Position(), static_cast<int>(e.Text().size()),
                    e.Text().data());
                return 2;
            }
        } else {
            break;
        }
    }
    if (i >= argc) {
        Usage(stderr);
        return 2;
    }
    int status = 0;
    for (; i < argc; ++i) {
        try {
            TExpParser parser;
            const TResult& result = session.Evaluate(parser, argv[i]);
            std::string text = result.AsString();
            if (showType)
                std::printf("%.*s ", static_cast<int>(TypeName(result.Type()).size()),
                    TypeName(result.Type()).data());
            std::printf("%s\n", text.c_str());
        } catch (const EExpressionError& e) {
            std::printf("error %d %d: %.*s\n", e.ErrorCode(), e.Position(), static_cast<int>(e.Text().size()),
                e.Text().data());
            status = 1;
        }
    }
    return status;
}
