// nazwany() lives in the form builder now; this header stays for the windows not yet built on it.
#pragma once

#include "shell/forms/form_builder.h"
