# XML: xmllint sprawdza, czy dokument jest poprawnie zbudowany.
xmllint --noout %s && echo "Dokument XML jest poprawny."
