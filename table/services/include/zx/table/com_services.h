// The table's services on the real components: the card banker and the
// solver created through the COM layer, and the expression parser.
#pragma once

#include "zx/table/services.h"

#include <memory>
#include <string>

struct ICardBanker;

namespace zx::table {

// Throws ETableError carrying the call, the status and the server's error
// description when hr is a failure.
void CheckResult(long hr, const char* call);

// Creates CoCardBanker (class {86F1A64F-...}) through the COM layer; throws
// ETableError when the class cannot be created.
std::unique_ptr<ICardService> CreateCardService();
// Wraps a banker the caller already holds (tests create it directly).
std::unique_ptr<ICardService> CreateCardService(ICardBanker* banker);

// Creates CoVorlatex (class {A4378577-...}) and holds its solution list;
// throws ETableError when the class cannot be created.
std::unique_ptr<ISolverService> CreateSolverService();

// The same classes made from the given library file, registered or not
// (the program's own library when the registry cannot take it).
std::unique_ptr<ICardService> CreateCardServiceFrom(const std::string& library);
std::unique_ptr<ISolverService> CreateSolverServiceFrom(const std::string& library);

// The library files registered for CoCardBanker and CoVorlatex (as the
// registry holds them now); empty when the class is not registered.
std::string RegisteredCardServer();
std::string RegisteredSolverServer();

// The expression parser with automatic compilation on.
std::unique_ptr<IExpressionEvaluator> CreateExpressionEvaluator();

} // namespace zx::table
