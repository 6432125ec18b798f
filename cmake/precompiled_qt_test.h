// The tests' precompiled headers: the program's and Qt Test's.
#pragma once

#include "precompiled_qt.h"

#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
