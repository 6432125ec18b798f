// Konwertuj over 100 MB of Polish text, ISO 8859-2 to CP852 (all 18 letters move) and to
// Windows-1250 (6 move), against iconv(3) on the same buffer and against plain memcpy.
#include "shell/code_pages/code_page_conversion.h"

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace cp = shell::codepages;

namespace {

// Times several ways of turning one shared input buffer into output: the library's own call, its
// single named loops, iconv and plain copying. tekst() builds the input on its first call and
// later calls return the same buffer; the forms that do not return a QByteArray write into the one
// buffer behind wynik(). The target code page travels as the benchmark's argument, put there by
// naCele and read back by cel. Throughput is counted from the input's size, so the rows can be
// compared directly.
constexpr std::size_t Rozmiar = 100u * 1000u * 1000u;

void konwertujIconv(iconv_t cd, const char *we, std::size_t n, char *wy)
{
    // iconv moves the pointers and lowers the counts it is given, so it works on local copies and
    // the caller's buffers can be used again.
    char *in = const_cast<char *>(we);
    char *out = wy;
    std::size_t zostalo = n;
    // Room for n bytes is enough because both targets are single-byte code pages: one byte in
    // gives one byte out.
    std::size_t miejsce = n;
    // Null buffers put the descriptor back in its initial state, as one descriptor serves all
    // iterations.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &zostalo, &out, &miejsce) == static_cast<std::size_t>(-1))
        throw std::runtime_error("iconv failed");
}

// 100 MB of ISO 8859-2 Polish prose: iconv(3) turns the UTF-8 text into it once.
const std::vector<char> &tekst()
{
    static const std::vector<char> bufor = [] {
        const std::string utf8 =
            "Zażółć gęślą jaźń. Pchnąć w tę łódź jeża lub ośm skrzyń fig.\r\n"
            "Mężny bądź, chroń pułk twój i sześć flag! Źdźbło trawy w Łodzi, Śląsk, Żółw, Ćma.\r\n"
            "Litwo! Ojczyzno moja! ty jesteś jak zdrowie: Ile cię trzeba cenić, ten tylko się dowie, "
            "Kto cię stracił. Dziś piękność twą w całej ozdobie Widzę i opisuję, bo tęsknię po tobie.\r\n";
        // The UTF-8 length is an upper bound: a letter such as "ż" takes two bytes there and one
        // in ISO 8859-2. The unused rest is left in miejsce and cut off after the conversion.
        std::vector<char> iso(utf8.size());
        iconv_t cd = iconv_open("ISO-8859-2", "UTF-8");
        char *in = const_cast<char *>(utf8.data());
        char *out = iso.data();
        std::size_t zostalo = utf8.size();
        std::size_t miejsce = iso.size();
        iconv(cd, &in, &zostalo, &out, &miejsce);
        iconv_close(cd);
        iso.resize(iso.size() - miejsce);
        std::vector<char> b(Rozmiar);
        // The last copy is shortened to fit. With a text of 300 bytes, i would end at 99,999,900
        // and copy min(300, 100) = 100 bytes. A cut anywhere is valid text, since one byte is one
        // letter.
        for (std::size_t i = 0; i < Rozmiar; i += iso.size())
            std::memcpy(b.data() + i, iso.data(), std::min(iso.size(), Rozmiar - i));
        return b;
    }();
    return bufor;
}

std::vector<char> &wynik()
{
    static std::vector<char> bufor(Rozmiar, 1);  // touched once, so no iteration pays the page faults
    return bufor;
}

// Needs a registered argument, so a benchmark calling this must be registered through naCele.
int cel(const benchmark::State &state) { return static_cast<int>(state.range(0)); }

void Konwertuj(benchmark::State &state)
{
    const auto &we = tekst();
    for (auto _ : state) {
        cp::Konwertuj(cp::Iso88592, cel(state), QByteArrayView(we.data(), qsizetype(we.size())), wynik().data());
        benchmark::DoNotOptimize(wynik().data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(we.size()));
}

// The QByteArray form: a fresh 100 MB result every time.
void KonwertujQByteArray(benchmark::State &state)
{
    // The input is copied before the loop, so the timing holds the conversion and the result's
    // allocation and release.
    const QByteArray we(tekst().data(), qsizetype(tekst().size()));
    for (auto _ : state) {
        const QByteArray w = cp::Konwertuj(cp::Iso88592, cel(state), we);
        benchmark::DoNotOptimize(w.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(we.size()));
}

void Petla(benchmark::State &state, cp::detail::Petla petla)
{
    const auto &we = tekst();
    const QByteArrayView widok(we.data(), qsizetype(we.size()));
    // The loop below ignores the returned value, so this trial call is where an unsupported
    // instruction set is caught.
    if (!cp::detail::KonwertujPetla(petla, cp::Iso88592, cel(state), widok, wynik().data())) {
        state.SkipWithError("not on this processor");
        return;
    }
    for (auto _ : state) {
        cp::detail::KonwertujPetla(petla, cp::Iso88592, cel(state), widok, wynik().data());
        benchmark::DoNotOptimize(wynik().data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(we.size()));
}

void Iconv(benchmark::State &state)
{
    const auto &we = tekst();
    // iconv_open takes the target first. Any target other than Ibm852 becomes CP1250, so a third
    // one in naCele needs its own name here.
    iconv_t cd = iconv_open(cel(state) == cp::Ibm852 ? "CP852" : "CP1250", "ISO-8859-2");
    for (auto _ : state) {
        konwertujIconv(cd, we.data(), we.size(), wynik().data());
        benchmark::DoNotOptimize(wynik().data());
    }
    iconv_close(cd);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(we.size()));
}

void Memcpy(benchmark::State &state)
{
    const auto &we = tekst();
    for (auto _ : state) {
        std::memcpy(wynik().data(), we.data(), we.size());
        benchmark::DoNotOptimize(wynik().data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(we.size()));
}

// The floor of the QByteArray form: a copy into a fresh 100 MB array.
void MemcpyQByteArray(benchmark::State &state)
{
    const auto &we = tekst();
    for (auto _ : state) {
        // Uninitialized skips filling the array, which would add a second pass over the memory.
        QByteArray w(qsizetype(we.size()), Qt::Uninitialized);
        std::memcpy(w.data(), we.data(), we.size());
        benchmark::DoNotOptimize(w.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(we.size()));
}

void naCele(benchmark::internal::Benchmark *b)
{
    b->ArgName("cel")->Arg(cp::Ibm852)->Arg(cp::Windows1250)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MemcpyQByteArray)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Konwertuj)->Apply(naCele);
BENCHMARK(KonwertujQByteArray)->Apply(naCele);
BENCHMARK(Iconv)->Apply(naCele);
BENCHMARK_CAPTURE(Petla, skalarna, cp::detail::Petla::Skalarna)->Apply(naCele);
BENCHMARK_CAPTURE(Petla, avx2, cp::detail::Petla::Avx2)->Apply(naCele);
BENCHMARK_CAPTURE(Petla, avx512, cp::detail::Petla::Avx512)->Apply(naCele);

BENCHMARK_MAIN();
