unit Teksty;

interface

function Pusta(const S: string): Boolean;
function LiczSlowa(const S: string): Integer;
function BezPustychLinii(const S: string; var Usuniete: Integer): string;

implementation

{ Linia bez znaków poza spacjami, tabulatorami i koñcem linii. }
function Pusta(const S: string): Boolean;
begin
  Result := Trim(S) = '';
end;

{ S³owa: ci¹gi znaków rozdzielone spacjami, tabulatorami i koñcami linii. }
function LiczSlowa(const S: string): Integer;
var
  I: Integer;
  WSlowie: Boolean;
begin
  Result := 0;
  WSlowie := False;
  for I := 1 to Length(S) do
    if (S[I] = ' ') or (S[I] = #9) or (S[I] = #13) or (S[I] = #10) then
      WSlowie := False
    else if not WSlowie then
    begin
      WSlowie := True;
      Inc(Result);
    end;
end;

{ Tekst bez pustych linii; Usuniete: ile ich by³o. }
function BezPustychLinii(const S: string; var Usuniete: Integer): string;
var
  I, Poczatek: Integer;
  Linia: string;
begin
  Result := '';
  Usuniete := 0;
  Poczatek := 1;
  for I := 1 to Length(S) do
    if (S[I] = #10) or (I = Length(S)) then
    begin
      Linia := Copy(S, Poczatek, I - Poczatek + 1);
      if Pusta(Linia) then
        Inc(Usuniete)
      else
        Result := Result + Linia;
      Poczatek := I + 1;
    end;
end;

end.
