// The platform library's own module state (its error information and type
// information objects are COM objects too).
#include <zx/com/server.h>

ZX_COM_DEFINE_MODULE();
