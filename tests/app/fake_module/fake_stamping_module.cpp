// Stand-ins for the stamping module, for its refusals: a library of that name without the
// entries, or one whose entries are of another build.
#include <QtGlobal>

class QString;
class QWidget;

#ifdef ORVAN_FAKE_OTHER_BUILD
extern "C" Q_DECL_EXPORT const char* orvan_stamping_build() { return "0.0.1/8"; }
extern "C" Q_DECL_EXPORT void orvan_stamping_run(QWidget*, const void*, const QString*) {}
#else
extern "C" Q_DECL_EXPORT int orvan_something_else() { return 0; }
#endif
