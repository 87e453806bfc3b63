#pragma once

// Comes before every other header in every compile (CMake gives it first in the precompiled
// headers, or by -include where a target has none).
//
// Qt 6.4's arrays (QList, QString, QByteArray) reach their fields through
// QArrayDataPointer::operator->, a static_cast of the array's pointer object to its derived
// operations class (QArrayDataOps<T> and the classes it is made of), which the object is not.
// Type-based alias analysis then takes a read of a field through that class for one that cannot
// touch a list made in the same memory: an optimised build kept a list's size from before the
// list was made (a stack slot shared with an earlier list), so that a list reported elements it
// did not hold. Declared here, before Qt defines them, the operations classes may alias any
// object, as Qt's cast needs them to. (A target that does not use Qt, such as the compiled-in
// resources, has nothing to declare.)

#if __has_include(<QtCore/qglobal.h>)
#include <QtCore/qglobal.h>

QT_BEGIN_NAMESPACE

namespace QtPrivate {
template<class T>
struct __attribute__((__may_alias__)) QPodArrayOps;
template<class T>
struct __attribute__((__may_alias__)) QGenericArrayOps;
template<class T>
struct __attribute__((__may_alias__)) QMovableArrayOps;
template<class T>
struct __attribute__((__may_alias__)) QCommonArrayOps;
} // namespace QtPrivate

template<class T>
struct __attribute__((__may_alias__)) QArrayDataOps;

QT_END_NAMESPACE

#endif
