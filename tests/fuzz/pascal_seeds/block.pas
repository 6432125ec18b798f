var S : Real;
begin
    //S:=12 + sin(30*PI/180)/cos(12);
    S:=1;


    ShowMessage('Wynik: '+FloatToStr(S));
end;
