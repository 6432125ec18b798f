program P;
uses SysUtils, Ab;
type
  TPunkt = record X, Y: Integer; N: string; end;
  TKolor = (Czerwony, Zielony);
  EMoj = class(Exception);
const N = 3; T: array[0..2] of Integer = (1, 2, 3);
var a: array of TPunkt; s: string; i: Integer; z: set of Byte; k: TKolor;
function Silnia(n: Integer): Int64; begin if n <= 1 then Result := 1 else Result := n * Silnia(n - 1); end;
procedure Zamien(var a, b: Integer); var t: Integer; begin t := a; a := b; b := t; end;
begin
  SetLength(a, N);
  for i := 0 to High(a) do begin a[i].X := i; a[i].N := IntToStr(i); end;
  z := [1, 3..5]; k := Zielony;
  case i of 0: s := 'a'; 1..4: s := 'b'; else s := 'c'; end;
  try
    try raise EMoj.Create('x'); finally s := s + 'f'; end;
  except on E: EMoj do s := s + E.Message; end;
  while i > 0 do begin Dec(i); if i = 1 then Break; end;
  repeat Inc(i) until i > 5;
  s := Format('%d %s %.2f %x', [Silnia(5), s, 1.5, 255]) + Copy(s, 1, 2) + FAb;
  Zamien(a[0].X, a[1].X);
  ShowMessage(s + FloatToStr(Sqrt(2)) + FormatDateTime('yyyy', Now) + Foo(1, 'a'));
end.
