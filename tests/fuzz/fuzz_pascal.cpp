// libFuzzer target for the Pascal-script interpreter (make fuzz-pascal): the parser over any
// bytes, and the run of what parses under a statement budget, with a host that answers
// every unknown identifier. Neither may crash, overflow the stack or hang.
#include "platform/pascal/interpreter.h"
#include "platform/services/dialogs.h"

#include <cstdint>
#include <memory>

using namespace platform::pascal;

namespace {

class AnsweringHost : public ScriptHost {
public:
    bool getValue(const QByteArray &name, const std::vector<Value> &args, Value &result) override
    {
        if (name.size() % 3 == 0)
            return false;
        result = args.empty() ? Value::fromInt(name.size()) : args.front();
        return true;
    }
    bool unitSource(const QByteArray &unit, QByteArray &source) override
    {
        source = "unit " + unit + "; interface function F" + unit + ": Integer; implementation function F" + unit
                 + ": Integer; begin Result := 1; end; end.";
        return unit.size() % 2 == 0;
    }
    bool dfmFileName(const QByteArray &, QString &fileName) override
    {
        fileName = QStringLiteral("form.dfm");
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t length)
{
    static const auto dialogs = [] {
        auto scripted = std::make_shared<platform::ScriptedDialogs>();
        platform::setDialogs(scripted);
        return scripted;
    }();
    dialogs->calls.clear();
    AnsweringHost host;
    RunLimits limits;
    limits.maxStatements = 20000;
    limits.memory.maxStringBytes = 1 << 20;
    limits.memory.maxArrayItems = 1 << 16;
    Interpreter interpreter;
    interpreter.setHost(&host);
    interpreter.setLimits(limits);
    interpreter.setSource(QByteArray(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(length)));
    interpreter.execute();
    return 0;
}
